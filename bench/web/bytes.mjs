// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a first visit fetches, as the server sends it (gzip where the
// browser accepts it): the page's own requests and the service worker's
// (its precache and the pictures the page hands it), summed from the
// DevTools protocol's encodedDataLength (headers and body as received) and
// checked against the bytes the server wrote. A fresh profile each time.
//   node bytes.mjs <site> [name part]   ratios 1, 2, 3 at 766 x 416, a 1280 x 800 window, two phones
import { KnownDevices } from 'puppeteer-core';
import { conditions, launch, openDevice, pressPlay, report, serveSite, serverQuiet, siteDir } from './lib.mjs';

const ALL = [
  { name: 'ratio 1, 766 x 416', viewport: { width: 766, height: 416, deviceScaleFactor: 1 } },
  { name: 'ratio 2, 766 x 416', viewport: { width: 766, height: 416, deviceScaleFactor: 2 } },
  { name: 'ratio 3, 766 x 416', viewport: { width: 766, height: 416, deviceScaleFactor: 3 } },
  { name: 'ratio 1, 1280 x 800', viewport: { width: 1280, height: 800, deviceScaleFactor: 1 } },
  { name: 'phone: Pixel 5 landscape', device: KnownDevices['Pixel 5 landscape'] },
  { name: 'phone: Pixel 5 portrait', device: KnownDevices['Pixel 5'] },
];

// Setups by name: `node bytes.mjs <site> phone` runs those whose name has "phone".
const SETUPS = ALL.filter((s) => !process.argv[3] || s.name.includes(process.argv[3]));

// Network accounting of one target: each request's URL and what arrived for it.
function account(session, into, origin) {
  const urls = new Map();
  session.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  session.on('Network.responseReceived', (e) => {
    const r = into.get(`${origin}:${e.requestId}`) || {};
    into.set(`${origin}:${e.requestId}`, { ...r, status: e.response.status, fromServiceWorker: e.response.fromServiceWorker,
      fromCache: e.response.fromDiskCache || e.response.fromPrefetchCache });
  });
  session.on('Network.loadingFinished', (e) => {
    const key = `${origin}:${e.requestId}`;
    into.set(key, { ...(into.get(key) || {}), url: urls.get(e.requestId), bytes: e.encodedDataLength, origin });
  });
}

async function firstVisit(site, setup) {
  const browser = await launch();
  const requests = new Map();
  try {
    // The service worker starts held until it is accounted for.
    const root = await browser.target().createCDPSession();
    root.on('Target.attachedToTarget', async ({ sessionId, targetInfo }) => {
      const session = root.connection().session(sessionId);
      if (targetInfo.type === 'service_worker' && session) {
        account(session, requests, 'worker');
        await session.send('Network.enable').catch(() => {});
      }
      await session?.send('Runtime.runIfWaitingForDebugger').catch(() => {});
    });
    await root.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
      filter: [{ type: 'service_worker', exclude: false }, { exclude: true }] });

    const page = await browser.newPage();
    if (setup.device) {
      if (!setup.device.viewport) throw new Error(`no such device in puppeteer: ${setup.name}`);
      await page.emulate(setup.device);
    }
    else await page.setViewport(setup.viewport);
    const client = await page.createCDPSession();
    account(client, requests, 'page');
    await client.send('Network.enable');

    await page.goto(site.url, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null
      || navigator.serviceWorker.ready.then(() => true), { timeout: 20000 });
    await serverQuiet(site.sent);
    const splashBytes = total(requests);
    const splashServer = site.sent.reduce((s, r) => s + r.bytes, 0);

    await pressPlay(page);
    if (setup.device) {
      const box = await (await page.$('#device')).boundingBox();
      await page.touchscreen.tap(box.x + box.width * 0.25, box.y + box.height * 0.5);
    } else await openDevice(page);
    await serverQuiet(site.sent, 2500);
    const ratio = await page.evaluate(() => devicePixelRatio);
    const css = await page.evaluate(() => [innerWidth, innerHeight]);
    const list = [...requests.values()].filter((r) => r.url && r.bytes !== undefined);
    const pictures = [...new Set(list.filter((r) => /\/pictures\//.test(r.url) && r.bytes > 0)
      .map((r) => r.url.replace(/^.*\/pictures\//, '')))].sort();
    return {
      setup: setup.name, css: css.join(' x '), ratio, touch: await page.evaluate(() => matchMedia('(pointer: coarse)').matches),
      splash_kb: kb(splashBytes), splash_server_kb: kb(splashServer),
      total_kb: kb(total(requests)), total_server_kb: kb(site.sent.reduce((s, r) => s + r.bytes, 0)),
      requests: list.length, worker_kb: kb(total(requests, 'worker')), pictures,
      largest: list.sort((a, b) => b.bytes - a.bytes).slice(0, 6)
        .map((r) => `${r.origin} ${r.url.replace(site.url, '')} ${kb(r.bytes)}`),
    };
  } finally {
    await browser.close();
  }
}

// What came over the network: a response the service worker answered from
// its cache arrives with no bytes, and one it fetched is counted on its side.
function total(requests, origin) {
  let sum = 0;
  for (const r of requests.values()) if (r.bytes && (!origin || r.origin === origin)) sum += r.bytes;
  return sum;
}

const kb = (bytes) => Math.round(bytes / 102.4) / 10;

const dir = siteDir();
console.log(JSON.stringify(conditions()));
for (const setup of SETUPS) {
  const site = await serveSite(dir);
  try {
    report('first visit bytes (KB = 1024 bytes)', await firstVisit(site, setup));
  } finally {
    await site.close();
  }
}
