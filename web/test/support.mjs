// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the built site served on a free port, one
// headless Chromium per test file with a profile of its own, a watch on the
// console, and the canvas read back and compared with the desktop's pictures.
//   KESTRUNE_SITE            the built site (build-web/site unless named)
//   KESTRUNE_WEB_REFERENCE   the native build's web-reference folder
//   CHROMIUM                 the browser (/usr/bin/chromium unless named)
import { createServer, request as httpRequest } from 'node:http';
import { cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
export const SITE = resolve(process.env.KESTRUNE_SITE || join(root, 'build-web/site'));
export const REFERENCE = resolve(process.env.KESTRUNE_WEB_REFERENCE || join(root, 'build-web/native/web-reference'));

// The desktop window's size at 1:1: the opened device, and the closed case
// that stands where its left part will be.
export const OPENED = { width: 766, height: 416 };
export const CLOSED_WIDTH = 386;
// Where the drawn buttons lie at 1:1 (the device's own catalogue).
export const BUTTONS = {
  Left: { x: 93, y: 309, width: 36, height: 34 },
  Right: { x: 602, y: 308, width: 35, height: 35 },
  GameA: { x: 456, y: 280, width: 16, height: 26 },
  GameB: { x: 493, y: 280, width: 16, height: 26 },
  Time: { x: 529, y: 280, width: 17, height: 26 },
};
export const centre = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// The waits are generous: a loaded machine is slow, not wrong.
export const WAIT = { timeout: 20000, polling: 50 };

function stop(server) {
  return new Promise((done) => {
    server.close(() => done());
    server.closeAllConnections();
  });
}

// The site served as a static host serves it; close() stops it and every
// connection it holds, as a network that went away.
export async function serveSite() {
  const server = await startServer(SITE, 0, '127.0.0.1');
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => stop(server) };
}

// A copy of the site in a folder of its own (`dir`), to change as a host's
// files change, served as serveSite serves it, or with `cacheControl` in
// place of the server's own caching header, as many static hosts send.
export async function serveCopy({ cacheControl } = {}) {
  const dir = await mkdtemp(join(tmpdir(), 'kestrune-site-'));
  await cp(SITE, dir, { recursive: true });
  const server = await startServer(dir, 0, '127.0.0.1');
  let front = server;
  if (cacheControl) {
    front = createServer((request, response) => {
      const options = { host: '127.0.0.1', port: server.address().port, path: request.url, method: request.method, headers: request.headers };
      const upstream = httpRequest(options, (answer) => {
        response.writeHead(answer.statusCode, { ...answer.headers, 'cache-control': cacheControl });
        answer.pipe(response);
      });
      // A request the browser gives up (a reload while it loads) ends on
      // both sides, as on a real host, instead of failing the test.
      upstream.on('error', () => response.destroy());
      response.on('close', () => upstream.destroy());
      request.pipe(upstream);
    });
    await new Promise((done) => front.listen(0, '127.0.0.1', done));
  }
  return {
    dir,
    url: `http://127.0.0.1:${front.address().port}/`,
    async close() {
      await Promise.all([...new Set([front, server])].map(stop));
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// One Chromium with a fresh profile; close() removes the profile too.
export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'kestrune-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    // A page that stops answering fails its test within a minute.
    protocolTimeout: 60000,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--mute-audio'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Every console error and uncaught error of a page, in words. A test that
// provokes some on purpose names them with `allow`.
export function watchConsole(page) {
  const seen = [];
  page.on('console', (message) => {
    if (message.type() === 'error') seen.push(`console: ${message.text()} (${message.location()?.url ?? ''})`);
  });
  page.on('pageerror', (error) => seen.push(`page error: ${error.message}`));
  return {
    seen,
    unexpected(allow = []) {
      return seen.filter((line) => !allow.some((pattern) => pattern.test(line)));
    },
  };
}

// A page of `context` at the given viewport, with the site loaded and its
// splash shown; `prepare` may set the page up before the site loads.
export async function openSite(context, url, { width = OPENED.width, height = OPENED.height, ratio = 1, touch = false, prepare } = {}) {
  const page = await context.newPage();
  const console = watchConsole(page);
  await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: false });
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil: 'load' });
  return { page, console };
}

// PLAY pressed and the closed case drawn: PLAY is taken again once the
// device's pictures are in, which on a busy machine is frames after the
// device is shown (until then it is drawn with what is there, or not at all).
export async function play(page) {
  await page.click('#play');
  await page.waitForFunction(() => window.kestrune.screen() !== null && !document.getElementById('device').hidden &&
    !document.getElementById('play').disabled, WAIT);
  await drawn(page);
}

// PLAY, then the case opened by a click, as a player opens it.
export async function openDevice(page) {
  await play(page);
  await page.mouse.click(100, 200);
  await page.waitForFunction(() => window.kestrune.screen().includes('Im_GameA'), WAIT);
  await drawn(page);
}

// Two animation frames: what the device changed has been drawn.
export function drawn(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done()))));
}

export const screen = (page) => page.evaluate(() => window.kestrune.screen());
export const lit = (text, name) => ` ${text} `.includes(` ${name} `);
export const digits = (text) => /digits=(\S*)/.exec(text)?.[1];

// Waits until the device's screen satisfies `test` (given the screen's text).
export async function waitForScreen(page, test, what) {
  const deadline = Date.now() + WAIT.timeout;
  let text;
  for (;;) {
    text = await screen(page);
    if (test(text)) return text;
    if (Date.now() > deadline) throw new Error(`the screen never showed ${what}; it shows: ${text}`);
    await new Promise((done) => setTimeout(done, 25));
  }
}

// Compares the canvas's own pixels in `area` (canvas pixels) with a PNG of
// the same size; the browser decodes the PNG, as it decodes the site's
// pictures. Returns the sizes, the pixels that differ (the first few named),
// how far they differ (the largest of the three channels' differences), and
// the pixels that differ inside the `exact` rectangles (of the PNG).
export async function compareCanvas(page, pngPath, area = null, exact = []) {
  const png = (await readFile(pngPath)).toString('base64');
  return page.evaluate(async (data, area, exact) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const expected = new OffscreenCanvas(image.naturalWidth, image.naturalHeight).getContext('2d');
    expected.drawImage(image, 0, 0);
    const canvas = document.getElementById('device');
    const r = area ?? { x: 0, y: 0, width: canvas.width, height: canvas.height };
    const result = {
      canvas: [canvas.width, canvas.height], png: [image.naturalWidth, image.naturalHeight],
      differing: 0, first: [], meanDifference: 0, farOff: 0, differingInExact: 0,
    };
    if (r.width !== image.naturalWidth || r.height !== image.naturalHeight) return result;
    const got = canvas.getContext('2d').getImageData(r.x, r.y, r.width, r.height).data;
    const want = expected.getImageData(0, 0, r.width, r.height).data;
    let sum = 0;
    for (let i = 0; i < got.length; i += 4) {
      const d = Math.max(Math.abs(got[i] - want[i]), Math.abs(got[i + 1] - want[i + 1]), Math.abs(got[i + 2] - want[i + 2]));
      if (!d) continue;
      sum += d;
      result.differing += 1;
      if (d > 32) result.farOff += 1;
      const p = i / 4;
      const [x, y] = [p % r.width, Math.floor(p / r.width)];
      if (exact.some((e) => x >= e.x && x < e.x + e.width && y >= e.y && y < e.y + e.height)) result.differingInExact += 1;
      if (result.first.length < 5) result.first.push(`(${x},${y}) ${[...got.slice(i, i + 3)]} != ${[...want.slice(i, i + 3)]}`);
    }
    result.meanDifference = sum / (r.width * r.height);
    return result;
  }, png, area, exact);
}

// The canvas's pixels of one area, as a string to compare.
export function canvasPixels(page, r) {
  return page.evaluate((r) => {
    const data = document.getElementById('device').getContext('2d').getImageData(r.x, r.y, r.width, r.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 1) hash = (Math.imul(hash, 31) + data[i]) | 0;
    return `${r.width}x${r.height}:${hash}`;
  }, r);
}

// The messages the page shows at its foot, each with its kind.
export function messages(page) {
  return page.$$eval('#messages p', (lines) => lines.map((p) => `${p.dataset.kind}: ${p.textContent}`));
}

export async function waitForMessage(page, pattern) {
  await page.waitForFunction((source, flags) => [...document.querySelectorAll('#messages p')]
    .some((p) => new RegExp(source, flags).test(p.textContent)), WAIT, pattern.source, pattern.flags);
  return messages(page);
}

// One server and one browser for a test file: started before its first test,
// ended after its last.
export function useSiteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}
