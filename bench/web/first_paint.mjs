// Loads each page in turn in headless chromium, with a cold cache each time,
// and takes the time from the start of navigation until the window's first
// pixels are on the screen (screenshots polled: the same for every page).
// Prints one JSON line: page name -> sorted times in milliseconds.
//   node first_paint.mjs SITE ROUNDS NAME...
import puppeteer from 'puppeteer-core';
import { decodePng } from './png_pixels.mjs';
import { startStaticServer } from './static_server.mjs';

const [site, rounds, ...names] = process.argv.slice(2);
const server = await startStaticServer(site);
const browser = await puppeteer.launch({
    executablePath: process.env.RADIX_QUIZ_CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const times = Object.fromEntries(names.map(name => [name, []]));
try {
    for (let round = 0; round < Number(rounds); ++round) {
        for (const name of names) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setCacheEnabled(false);
            await page.setViewport({ width: 1024, height: 768 });
            const started = performance.now();
            await page.goto(`${server.url}${name}.html`, { waitUntil: 'domcontentloaded' });
            // A pixel inside every main window (and the bare one) turns from the screen's grey.
            for (;;) {
                const png = await page.screenshot({ clip: { x: 0, y: 0, width: 1024, height: 768 } });
                const pixels = decodePng(Buffer.from(png));
                const [r, g, b] = pixels.at(500, 200);
                const [cr, cg, cb] = pixels.at(2, 2);
                if (r !== cr || g !== cg || b !== cb)
                    break;
                if (performance.now() - started > 120_000)
                    throw new Error(`${name}: nothing painted in two minutes`);
            }
            times[name].push(Math.round(performance.now() - started));
            await context.close();
        }
    }
} finally {
    await browser.close();
    await server.close();
}
for (const name of names)
    times[name].sort((a, b) => a - b);
console.log(JSON.stringify(times));
