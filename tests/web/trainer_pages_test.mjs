// Each trainer's page in Debian's headless chromium, served by a local static
// server, checked by its pixels at the layout's places (tests/support's
// expected_places, as the desktop's X server tests take them) and driven by
// keys and clicks as a pupil would.
//
//   node --test trainer_pages_test.mjs   with RADIX_QUIZ_SITE (the site folder),
//   RADIX_QUIZ_EXPECTED_PLACES (the tool) and RADIX_QUIZ_CHROMIUM (the browser).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png_pixels.mjs';
import { startStaticServer } from './static_server.mjs';

const site = process.env.RADIX_QUIZ_SITE;
const expectedPlacesTool = process.env.RADIX_QUIZ_EXPECTED_PLACES;
const chromium = process.env.RADIX_QUIZ_CHROMIUM ?? '/usr/bin/chromium';
// A generous bound for a condition to come true on a loaded 2-core machine;
// reaching it fails the test, it is no measure of speed.
const patience_ms = 90_000;

function expectedPlaces(program) {
    const places = {};
    for (const line of execFileSync(expectedPlacesTool, [program], { encoding: 'utf8' }).split('\n')) {
        const box = line.match(/^(\w+)=\((\d+) (\d+) (\d+) (\d+)\)$/);
        const text = line.match(/^(\w+)='(.*)'$/);
        if (box) places[box[1]] = { x: +box[2], y: +box[3], w: +box[4], h: +box[5] };
        else if (text) places[text[1]] = text[2];
    }
    // The controls' boxes are the main window's; the windows' are the screen's.
    const main = places.main_window;
    for (const [name, box] of Object.entries(places))
        if (typeof box === 'object' && !name.endsWith('_window'))
            places[name] = { ...box, x: box.x + main.x, y: box.y + main.y };
    return places;
}

const middle = box => ({ x: box.x + Math.floor(box.w / 2), y: box.y + Math.floor(box.h / 2) });
const same = (a, b) => a.every((value, i) => value === b[i]);
const text = colour => `rgb(${colour.join(',')})`;

// The pupil's screen as pixels: the page's 1024×768 area, whatever the scroll.
async function screenPixels(page) {
    const origin = await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return { x: box.left + window.scrollX, y: box.top + window.scrollY };
    });
    const png = await page.screenshot({
        clip: { x: origin.x, y: origin.y, width: 1024, height: 768 }, captureBeyondViewport: true,
    });
    return decodePng(Buffer.from(png));
}

// A fingerprint of a box's pixels, to see that what is drawn there changed.
function boxPixels(pixels, box) {
    const values = [];
    for (let y = box.y; y < box.y + box.h; ++y)
        for (let x = box.x; x < box.x + box.w; ++x)
            values.push(pixels.at(x, y).join(','));
    return values.join(' ');
}

async function waitFor(page, what, condition) {
    const deadline = Date.now() + patience_ms;
    for (;;) {
        const pixels = await screenPixels(page);
        if (condition(pixels))
            return pixels;
        if (Date.now() > deadline)
            assert.fail(`gave up waiting for ${what}`);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

async function waitForChange(page, what, box, before) {
    return waitFor(page, what, pixels => boxPixels(pixels, box) !== before);
}

// The frame Qt draws round a side window: the title bar above the client
// area, the border beside it. The client area must sit exactly at its place:
// its first row and column are the window's, the row above is the frame's.
function assertFramedAt(pixels, client, canvas, name) {
    const inside = pixels.at(client.x + 2, client.y + 2);
    const titleBar = pixels.at(client.x + 2, client.y - 10);
    assert.ok(!same(titleBar, canvas), `${name}: no title bar above the client area`);
    assert.ok(!same(inside, titleBar), `${name}: the client area does not start at y=${client.y}`);
}

// Qt's web title bar lies 22 pixels above the client area, 18 high; its
// buttons are squares of 14 pixels, 16 apart from the right, the icon at the left.
function titleBarSquares(client) {
    const top = client.y - 20;
    const right = client.x + client.w;
    return {
        close: { x: right - 15, y: top, w: 14, h: 14 },
        maximise: { x: right - 31, y: top, w: 14, h: 14 },
        icon: { x: client.x + 2, y: top, w: 14, h: 14 },
    };
}

function countPixels(pixels, box, wanted) {
    let count = 0;
    for (let y = box.y; y < box.y + box.h; ++y)
        for (let x = box.x; x < box.x + box.w; ++x)
            if (wanted(pixels.at(x, y)))
                ++count;
    return count;
}
const darkPixels = (pixels, box) => countPixels(pixels, box, ([r, g, b]) => Math.max(r, g, b) < 90);
// The trainers' icon is green on white; Qt's title bars are blue or grey.
const greenPixels = (pixels, box) => countPixels(pixels, box, ([r, g, b]) => g > r + 60 && g > b + 60);

for (const program of ['radix-quiz-1', 'radix-quiz-2', 'radix-quiz-3']) {
    describe(program, () => {
        let server, browser, page, places, canvas;
        const consoleErrors = [], policyViolations = [];

        before(async () => {
            places = expectedPlaces(program);
            server = await startStaticServer(site);
            browser = await puppeteer.launch({
                executablePath: chromium, headless: true,
                args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
            });
            page = await browser.newPage();
            page.on('console', message => { if (message.type() === 'error') consoleErrors.push(message.text()); });
            await page.evaluateOnNewDocument(() => {
                window.policyViolations = [];
                document.addEventListener('securitypolicyviolation',
                    event => window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
            });
            await page.setViewport({ width: 1024, height: 768 });
            await page.goto(`${server.url}${program}.html`);
        });

        after(async () => {
            await browser?.close();
            await server?.close();
        });

        test('the main window is painted at its place on the screen', async () => {
            const main = places.main_window;
            const pixels = await waitFor(page, 'the main window', pixels =>
                !same(pixels.at(main.x + 1, main.y + 1), pixels.at(main.x - 2, main.y - 2)));
            canvas = pixels.at(2, 2);
            const face = pixels.at(main.x + 1, main.y + 1);
            for (const [x, y] of [[main.x + main.w - 2, main.y + 1], [main.x + 1, main.y + main.h - 2],
                                  [main.x + main.w - 2, main.y + main.h - 2]])
                assert.equal(text(pixels.at(x, y)), text(face), `the window's face at (${x},${y})`);
            for (const [x, y] of [[main.x - 1, main.y - 1], [main.x + main.w, main.y + main.h],
                                  [main.x - 1, main.y + main.h - 2], [main.x + main.w, main.y + 1]])
                assert.equal(text(pixels.at(x, y)), text(canvas), `the screen beside the window at (${x},${y})`);
        });

        test('the clock runs', async () => {
            const before = boxPixels(await screenPixels(page), places.clock_seconds);
            await waitForChange(page, 'the clock to tick', places.clock_seconds, before);
        });

        test('Start by the keyboard alone asks the first question', async () => {
            const pixels = await screenPixels(page);
            const number = boxPixels(pixels, places.question_number);
            const prompt = boxPixels(pixels, places.prompt_label);
            await page.keyboard.press('Space');  // the focus is on Start from the first frame
            const asked = await waitForChange(page, 'the question number', places.question_number, number);
            assert.notEqual(boxPixels(asked, places.prompt_label), prompt, 'the prompt did not change');
        });

        test('a wrong answer is judged wrong and counted', async () => {
            const pixels = await screenPixels(page);
            const answer = middle(places.answer_box);
            await page.mouse.click(answer.x, answer.y);
            await page.keyboard.type('zz');
            // As a pupil would, looks that the answer is in the box before checking it.
            await waitForChange(page, 'the typed answer', places.answer_box, boxPixels(pixels, places.answer_box));
            await page.mouse.click(middle(places.check_button).x, middle(places.check_button).y);
            await waitForChange(page, 'the verdict', places.verdict_label, boxPixels(pixels, places.verdict_label));
            await waitForChange(page, 'the error count', places.error_count, boxPixels(pixels, places.error_count));
        });

        test('Check with the answer box emptied brings the attention box, and the clock runs under it', async () => {
            const answer = middle(places.answer_box);
            await page.mouse.click(answer.x, answer.y);
            await page.keyboard.press('End');
            await page.keyboard.press('Backspace');
            await page.keyboard.press('Backspace');
            const pixels = await screenPixels(page);
            const main = places.main_window;
            // Where the box shows its title, above the answer box and its blinking cursor.
            const top = main.y + 120;
            const centre = { x: main.x + 100, y: top, w: main.w - 200, h: places.answer_box.y - 1 - top };
            await page.mouse.click(middle(places.check_button).x, middle(places.check_button).y);
            const withBox = await waitForChange(page, 'the message box', centre, boxPixels(pixels, centre));
            await waitForChange(page, 'the clock under the box', places.clock_seconds,
                                boxPixels(withBox, places.clock_seconds));
            await page.keyboard.press('Enter');  // its only button, «OK»
            await waitFor(page, 'the box to close', now => boxPixels(now, centre) === boxPixels(pixels, centre));
        });

        test('the rules window opens at its place with a title and a close button only, which closes it', async () => {
            const client = places.rules_window;
            const before = boxPixels(await screenPixels(page), client);
            await page.mouse.click(middle(places.rules_button).x, middle(places.rules_button).y);
            const shown = await waitForChange(page, 'the rules window', client, before);
            assertFramedAt(shown, client, canvas, 'rules');
            const bar = titleBarSquares(client);
            assert.ok(darkPixels(shown, bar.close) > 0, 'no close button');
            assert.equal(darkPixels(shown, bar.maximise), 0, 'a maximise button');
            assert.equal(greenPixels(shown, bar.icon), 0, 'an icon in the title bar');
            await page.mouse.click(bar.close.x + 7, bar.close.y + 7);
            await waitFor(page, 'the rules window to close', now => boxPixels(now, client) === before);
        });

        test('the scratchpad opens at its place with its icon, maximise and close buttons', async () => {
            const client = places.scratchpad_window;
            const before = boxPixels(await screenPixels(page), client);
            await page.mouse.click(middle(places.scratchpad_button).x, middle(places.scratchpad_button).y);
            const shown = await waitForChange(page, 'the scratchpad', client, before);
            assertFramedAt(shown, client, canvas, 'scratchpad');
            const bar = titleBarSquares(client);
            assert.ok(darkPixels(shown, bar.close) > 0, 'no close button');
            assert.ok(darkPixels(shown, bar.maximise) > 0, 'no maximise button');
            assert.ok(greenPixels(shown, bar.icon) > 0, 'no icon in the title bar');
        });

        test('«Выход» ends the trainer: its screen goes and the page offers to start it again', async () => {
            // Before five questions, «Выход» ends the program at once.
            await page.mouse.click(middle(places.exit_button).x, middle(places.exit_button).y);
            await page.waitForSelector('#closed:not([hidden])', { timeout: patience_ms });
            assert.equal(await page.$('#screen'), null, 'the screen is still in the page');
            assert.equal(await page.$eval('#restart', link => link.getAttribute('href')), `${program}.html`);
        });

        test('the page asked for nothing it lacks and broke no rule of its policy', async () => {
            assert.deepEqual(server.missing.filter(path => path !== '/favicon.ico'), []);
            assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
            assert.deepEqual(consoleErrors, []);
        });

        test('in a smaller browser window the page scrolls to the whole screen', async () => {
            await page.setViewport({ width: 800, height: 600 });
            await page.goto(`${server.url}${program}.html`);
            const main = places.main_window;
            const pixels = await waitFor(page, 'the main window', pixels =>
                !same(pixels.at(main.x + 1, main.y + 1), pixels.at(main.x - 2, main.y - 2)));
            const size = await page.evaluate(() => [document.documentElement.scrollWidth,
                                                    document.documentElement.scrollHeight]);
            assert.deepEqual(size, [1024, 768]);
            await page.evaluate(() => window.scrollTo(224, 168));
            const corner = places.scratchpad_button;
            await page.mouse.click(middle(corner).x - 224, middle(corner).y - 168);
            const client = places.scratchpad_window;
            await waitFor(page, 'the scratchpad after scrolling', now =>
                boxPixels(now, client) !== boxPixels(pixels, client));
        });
    });
}
