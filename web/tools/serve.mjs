// Serves the built site on 127.0.0.1 only, as any static web server would, with the types the
// browser needs (application/wasm, the manifest's) and the site's Content-Security-Policy.
// node serve.mjs SITE_FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.Html': 'text/html; charset=windows-1252',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};
const Policy =
  "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; connect-src 'self'; " +
  "style-src 'self'; img-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'";

export function serveSite(site, port, host = '127.0.0.1') {
  const root = path.resolve(site);
  const server = createServer(async (request, response) => {
    const asked = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    const file = path.join(root, asked.endsWith('/') ? `${asked}index.html` : asked);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const bytes = await readFile(file);
      response.writeHead(200, {
        'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream',
        'Content-Security-Policy': Policy,
        'X-Content-Type-Options': 'nosniff',
        'Cache-Control': 'no-cache',
      });
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [site = 'build-web/site', port = '8080'] = process.argv.slice(2);
  const server = await serveSite(site, Number(port));
  console.log(`Zelmora - Square Root: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
