// A static web server on 127.0.0.1 for the site, as any school's server would
// serve it: files only, with their types (the .wasm as application/wasm,
// which streaming compilation needs). It counts requests for files it does
// not have, so that a test sees a page asking for something missing.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.png': 'image/png', '.gz': 'application/gzip',
};

export async function startStaticServer(root) {
    const missing = [];
    const server = createServer(async (request, response) => {
        const asked = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const path = asked.endsWith('/') ? `${asked}index.html` : asked;
        try {
            const body = await readFile(join(root, path));
            response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            missing.push(path);
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        missing,
        close: () => new Promise(resolve => { server.closeAllConnections(); server.close(resolve); }),
    };
}
