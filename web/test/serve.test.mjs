// SPDX-License-Identifier: GPL-3.0-or-later
// The preview server: only the site's own files, to GET and HEAD; a path that
// is no path refused as bad, a way out of the site as not found; one byte
// range served as asked or refused with the file's size.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdir, mkdtemp, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { startServer } from '../serve.mjs';

const TEXT = '0123456789';
let folder;
let server;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'kestrune-serve-'));
  const site = join(folder, 'site');
  await mkdir(join(site, 'sub'), { recursive: true });
  await mkdir(join(folder, 'outside'));
  await writeFile(join(folder, 'outside', 'secret.txt'), 'secret');
  await writeFile(join(folder, 'outside', 'index.html'), 'secret');
  await writeFile(join(site, 'index.html'), '<p>site</p>');
  await writeFile(join(site, 'sub', 'a.txt'), TEXT);
  await symlink(join(folder, 'outside', 'secret.txt'), join(site, 'out.txt'));
  await symlink(join(folder, 'outside'), join(site, 'out'));
  await symlink(join(site, 'sub', 'a.txt'), join(site, 'in.txt'));
  server = await startServer(site, 0, '127.0.0.1');
});
after(async () => {
  server?.close();
  if (folder) await rm(folder, { recursive: true, force: true });
});

// The request as written, the path sent as it stands; the body as sent, unzipped.
function ask(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, failed) => {
    const r = request({ host: '127.0.0.1', port: server.address().port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => {
        const data = Buffer.concat(chunks);
        const body = (response.headers['content-encoding'] === 'gzip' ? gunzipSync(data) : data).toString('latin1');
        done({ status: response.statusCode, headers: response.headers, body });
      });
    });
    r.on('error', failed);
    r.end();
  });
}

test('the site\'s files and links to them are served; a path that is no path is bad, one out of the site not found', async () => {
  const cases = [
    ['/', 200, '<p>site</p>'],
    ['/sub/a.txt', 200, TEXT],
    ['/in.txt', 200, TEXT],
    ['/out.txt', 404],
    ['/out/secret.txt', 404],
    ['/out/', 404],
    ['/../outside/secret.txt', 404],
    ['/%2e%2e/outside/secret.txt', 404],
    ['/sub/..%2f..%2foutside%2fsecret.txt', 404],
    ['/nothing.txt', 404],
    ['/sub/a.txt/more', 404],
    [`/${'a'.repeat(1000)}`, 404],
    ['/%00', 400],
    ['/index.html%00.txt', 400],
    ['/%E0%A4%A', 400],
  ];
  for (const [path, status, body] of cases) {
    const answer = await ask(path);
    assert.equal(answer.status, status, path);
    if (body) assert.equal(answer.body, body, path);
    else assert.doesNotMatch(answer.body, /secret/, path);
  }
});

test('only GET and HEAD are answered with the file', async () => {
  const head = await ask('/sub/a.txt', { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.equal(head.body, '');
  for (const method of ['PUT', 'DELETE', 'POST', 'TRACE', 'OPTIONS', 'PATCH']) {
    const answer = await ask('/sub/a.txt', { method });
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.allow, 'GET, HEAD', method);
    assert.doesNotMatch(answer.body, /0123/, method);
  }
});

test('one byte range is served as asked, past the end refused, anything else answered whole', async () => {
  const cases = [
    ['bytes=2-5', 206, '2345', 'bytes 2-5/10'],
    ['bytes=0-', 206, TEXT, 'bytes 0-9/10'],
    ['bytes=7-', 206, '789', 'bytes 7-9/10'],
    ['bytes=-3', 206, '789', 'bytes 7-9/10'],
    ['bytes=8-100', 206, '89', 'bytes 8-9/10'],
    ['bytes=10-', 416, null, 'bytes */10'],
    ['bytes=-0', 416, null, 'bytes */10'],
    ['bytes=5-2', 200, TEXT],
    ['bytes=0-1,4-5', 200, TEXT],
    ['lines=1-2', 200, TEXT],
  ];
  for (const [range, status, body, contentRange] of cases) {
    // A browser asks for gzip too: a range counts the file's own bytes.
    const answer = await ask('/sub/a.txt', { headers: { Range: range, 'Accept-Encoding': 'gzip' } });
    assert.equal(answer.status, status, range);
    if (body !== null) assert.equal(answer.body, body, range);
    assert.equal(answer.headers['content-range'], contentRange, range);
  }
  const whole = await ask('/sub/a.txt');
  assert.equal(whole.headers['accept-ranges'], 'bytes');
  const stale = await ask('/sub/a.txt', { headers: { Range: 'bytes=2-5', 'If-Range': '"another version"' } });
  assert.equal(stale.status, 200, 'a range of another version: the whole file');
  assert.equal(stale.body, TEXT);
  const same = await ask('/sub/a.txt', { headers: { Range: 'bytes=2-5', 'If-Range': whole.headers.etag } });
  assert.equal(same.status, 206);
});
