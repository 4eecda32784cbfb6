// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the built site, as a web host serves it: each file with
// its type, gzip-compressed where the browser accepts it, revalidated by its
// ETag. Only files under the site's folder are served.
//   node web/serve.mjs <site-dir> [port] [host]
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.wav': 'audio/wav',
  '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.txt', '.wav']);

export function startServer(siteDir, port = 8080, host = '127.0.0.1') {
  const root = resolve(siteDir);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://site');
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
      const body = await readFile(path);
      const type = extname(path).toLowerCase();
      const etag = `"${createHash('sha1').update(body).digest('base64url')}"`;
      const headers = {
        'Content-Type': TYPES[type] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        Vary: 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let data = body;
      if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        data = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = data.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : data);
    } catch (error) {
      const missing = error.code === 'ENOENT' || error.code === 'ENOTDIR';
      response.writeHead(missing ? 404 : 500, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end(missing ? 'Not found\n' : 'Server error\n');
    }
  });
  return new Promise((resolveStarted, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolveStarted(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [siteDir, port = process.env.PORT || '8080', host = '127.0.0.1'] = process.argv.slice(2);
  if (!siteDir) {
    console.error('usage: node web/serve.mjs <site-dir> [port] [host]');
    process.exit(2);
  }
  const server = await startServer(siteDir, Number(port), host);
  const { port: bound } = server.address();
  console.log(`Kestrune is served at http://${host}:${bound}/ (Ctrl+C stops it)`);
}
