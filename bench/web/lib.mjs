// SPDX-License-Identifier: GPL-3.0-or-later
// What every figure of the browser site needs: the built site served as a
// web host serves it (web/serve.mjs, gzip and ETag), with every response's
// bytes on the wire counted at the server, and Debian's Chromium, headless,
// started afresh (an empty profile: no cache, no service worker) per figure.
import { cpus, loadavg } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const { startServer } = await import(join(here, '../../web/serve.mjs'));

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
export const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

export function siteDir() {
  const dir = process.env.SITE_DIR || process.argv[2];
  if (!dir) {
    console.error('usage: node <figure>.mjs <built site dir> (or SITE_DIR)');
    process.exit(2);
  }
  return dir;
}

// The server, and a log of what it sent: each response's URL, status and the
// bytes written to its socket (headers and the compressed body).
export async function serveSite(dir) {
  const server = await startServer(dir, 0, '127.0.0.1');
  const sent = [];
  server.on('request', (request, response) => {
    const socket = response.socket;
    const before = socket.bytesWritten;
    response.on('finish', () => sent.push({ url: request.url, status: response.statusCode,
      bytes: socket.bytesWritten - before, at: performance.now() }));
  });
  const { port } = server.address();
  return { server, sent, url: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => server.close(r)) };
}

export async function launch(extraArgs = []) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [...CHROMIUM_ARGS, ...extraArgs],
  });
}

// Waits until the server has sent nothing for `quietMs`.
export async function serverQuiet(sent, quietMs = 1500, limitMs = 30000) {
  const start = performance.now();
  for (;;) {
    const last = sent.length ? sent[sent.length - 1].at : start;
    const now = performance.now();
    if (now - last >= quietMs && now - start >= quietMs) return;
    if (now - start > limitMs) throw new Error('the site kept fetching');
    await sleep(200);
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// PLAY, then the device's first screen drawn.
export async function pressPlay(page) {
  await page.waitForSelector('#play:not([disabled])');
  await page.click('#play');
  await page.waitForFunction(() => window.kestrune.screen() !== null, { timeout: 20000 });
}

// Opens the closed case by a click on it: it stands where the opened
// device's left part will be.
export async function openDevice(page) {
  const box = await (await page.$('#device')).boundingBox();
  const before = await page.evaluate(() => window.kestrune.screen());
  await page.mouse.click(box.x + box.width * 0.25, box.y + box.height * 0.5);
  await page.waitForFunction((b) => window.kestrune.screen() !== b, { timeout: 5000 }, before);
}

// Nearest-rank percentile, as trace_report takes it.
export function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil((p / 100) * sorted.length) - 1))];
}

export function conditions() {
  const [one, five] = loadavg();
  return { date: new Date().toISOString(), load1: one.toFixed(2), load5: five.toFixed(2), cores: cpus().length };
}

export function report(name, figures) {
  const line = { figure: name, ...figures, load_after: loadavg()[0].toFixed(2) };
  console.log(JSON.stringify(line, null, 1));
  return line;
}

// A page of the site at 766 x 416 and ratio 1 with the device opened, `probe`
// (a script) run before the page's own; `errors` gathers the page's errors.
export async function openedPage(browser, site, probe) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport({ width: 766, height: 416, deviceScaleFactor: 1 });
  if (probe) await page.evaluateOnNewDocument(probe);
  await page.goto(site.url, { waitUntil: 'load' });
  await pressPlay(page);
  await openDevice(page);
  return { page, errors };
}

// A reader of the renderer's metrics (TaskDuration, ScriptDuration, ...), by name.
export async function metricsOf(page) {
  const client = await page.createCDPSession();
  await client.send('Performance.enable', { timeDomain: 'threadTicks' });
  return async () => Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
}
