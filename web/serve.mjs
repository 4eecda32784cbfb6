// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the built site, as a web host serves it: each file with
// its type, gzip-compressed where the browser accepts it, revalidated by its
// ETag, a single byte range where one is asked. Only files under the site's
// folder are served, to GET and HEAD alone; a symbolic link in it is followed
// only to another file under it.
//   node web/serve.mjs <site-dir> [port] [host]
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { realpathSync } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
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

// Why a request is answered with something other than the file.
class Refusal extends Error {
  constructor(status, text, headers = {}) {
    super(text);
    this.status = status;
    this.headers = headers;
  }
}
const notFound = () => new Refusal(404, 'Not found');

// The file a request's path names, or a refusal: a path that is no path
// (undecodable, a NUL), one that leads out of the site (by .. or by a
// symbolic link), one that is not there.
async function fileOf(root, requestUrl) {
  let url;
  let decoded;
  try {
    url = new URL(requestUrl, 'http://site');
    decoded = decodeURIComponent(url.pathname);
  } catch {
    throw new Refusal(400, 'Bad request');
  }
  if (decoded.includes('\0')) throw new Refusal(400, 'Bad request');
  let path = normalize(join(root, decoded));
  try {
    if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
    path = await realpath(path);
  } catch (error) {
    if (['ENOENT', 'ENOTDIR', 'ENAMETOOLONG', 'ELOOP', 'EACCES'].includes(error.code)) throw notFound();
    throw error;
  }
  if (!path.startsWith(root + sep)) throw notFound();
  return path;
}

// The one byte range a Range header asks of `size` bytes: null for the whole
// file (no header, a unit or a list this server does not serve), or a
// refusal when the range lies past the end.
function rangeOf(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header?.trim() ?? '');
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start;
  let end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
    if (match[2] !== '' && Number(match[2]) < start) return null;
  }
  if (start >= size) {
    throw new Refusal(416, 'Range not satisfiable', { 'Content-Range': `bytes */${size}` });
  }
  return { start, end };
}

export function startServer(siteDir, port = 8080, host = '127.0.0.1') {
  const root = realpathSync(resolve(siteDir));
  const server = createServer(async (request, response) => {
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        throw new Refusal(405, 'Method not allowed', { Allow: 'GET, HEAD' });
      }
      const path = await fileOf(root, request.url);
      const body = await readFile(path);
      const type = extname(path).toLowerCase();
      const etag = `"${createHash('sha1').update(body).digest('base64url')}"`;
      const headers = {
        'Content-Type': TYPES[type] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: etag,
        Vary: 'Accept-Encoding',
        'Accept-Ranges': 'bytes',
        'X-Content-Type-Options': 'nosniff',
      };
      if (request.headers['if-none-match'] === etag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      // A range of another version than ours is answered with the whole file.
      const ifRange = request.headers['if-range'];
      const range = ifRange && ifRange !== etag ? null : rangeOf(request.headers.range, body.length);
      let status = 200;
      let data = body;
      if (range) {
        // Ranges count the file's own bytes: never compressed.
        status = 206;
        data = body.subarray(range.start, range.end + 1);
        headers['Content-Range'] = `bytes ${range.start}-${range.end}/${body.length}`;
      } else if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        data = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = data.length;
      response.writeHead(status, headers);
      response.end(request.method === 'HEAD' ? undefined : data);
    } catch (error) {
      const refusal = error instanceof Refusal ? error : new Refusal(500, 'Server error');
      response.writeHead(refusal.status, { 'Content-Type': 'text/plain; charset=utf-8', ...refusal.headers });
      response.end(request.method === 'HEAD' ? undefined : `${refusal.message}\n`);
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
