// SPDX-License-Identifier: GPL-3.0-or-later
// A picture sheet or a sound file missing or damaged: the page says so
// plainly, and the game goes on without it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  OPENED, WAIT, lit, messages, openDevice, openSite, waitForMessage, waitForScreen, useSiteAndBrowser,
} from './support.mjs';

const shared = useSiteAndBrowser();

// Every segment is lit once the case opens: the two LCD screens, found where
// the device is fitted in the canvas, are mostly dark segments, not blank.
function segmentsDrawn() {
  const canvas = document.getElementById('device');
  const scale = Math.min(canvas.width / 766, canvas.height / 416);
  const [left, top] = [(canvas.width - 766 * scale) / 2, (canvas.height - 416 * scale) / 2];
  let dark = 0;
  let all = 0;
  for (const [x, y, w, h] of [[83, 80, 226, 143], [457, 80, 223, 143]]) {
    const data = canvas.getContext('2d').getImageData(left + x * scale, top + y * scale, w * scale, h * scale).data;
    for (let i = 0; i < data.length; i += 4) dark += data[i] + data[i + 1] + data[i + 2] < 200 ? 1 : 0;
    all += data.length / 4;
  }
  return dark / all > 0.15;
}

// Each file answered as the fault has it; every other request goes through.
// A sheet of pictures missing, the device is drawn from another size's, at
// the start (ratio) or once the window grows (grown).
const FAULTS = [
  { file: 'pictures/items@1x.png', status: 404, says: /A picture could not be loaded: pictures\/items@1x\.png/, segments: true },
  { file: 'pictures/items@1x.png', status: 200, body: 'not a picture', says: /A picture could not be loaded: pictures\/items@1x\.png/, segments: true },
  { file: 'pictures/items@2x.png', status: 404, ratio: 2, says: /A picture could not be loaded: pictures\/items@2x\.png/, segments: true },
  { file: 'pictures/items@2x.png', status: 404, grown: 2, says: /A picture could not be loaded: pictures\/items@2x\.png/, segments: true },
  { file: 'SOUND/BEEP3.WAV', status: 404, says: /SOUND\/BEEP3\.WAV: not found \(HTTP 404\)/ },
  { file: 'SOUND/MISS.WAV', status: 200, body: 'RIFF....WAVEnothing', says: /SOUND\/MISS\.WAV: not a sound this browser can play/ },
];
// What the browser itself logs of a file it was refused.
const PROVOKED = [/Failed to load resource: the server responded with a status of 404/];

for (const fault of FAULTS) {
  test(`${fault.file} answered ${fault.status}${fault.body ? ' with damaged data' : ''}${fault.ratio ? ` at ratio ${fault.ratio}` : ''}${fault.grown ? ' once the window grows' : ''}: a clear message, and the game goes on`, async () => {
    const context = await shared.browser.createBrowserContext();
    try {
      const { page, console } = await openSite(context, shared.site.url, {
        ratio: fault.ratio,
        async prepare(page) {
          // The worker would fetch on the page's behalf, unseen by the interception.
          await page.setBypassServiceWorker(true);
          await page.setRequestInterception(true);
          page.on('request', (request) => {
            if (new URL(request.url()).pathname !== `/${fault.file}`) return request.continue();
            return request.respond({ status: fault.status, contentType: 'application/octet-stream', body: fault.body ?? '' });
          });
        },
      });
      await openDevice(page);
      if (fault.grown) await page.setViewport({ width: OPENED.width * fault.grown, height: OPENED.height * fault.grown });
      const shown = await waitForMessage(page, fault.says);
      if (fault.segments) await page.waitForFunction(segmentsDrawn, WAIT);
      assert.ok(shown.some((m) => m.startsWith('error: ') && fault.says.test(m)), shown.join('\n'));
      await page.keyboard.press('KeyA');
      const start = await waitForScreen(page, (s) => lit(s, 'Im_GameA') && !lit(s, 'Im_GameB'), 'Game A');
      await waitForScreen(page, (s) => s !== start, 'the game moving on');
      assert.equal((await messages(page)).filter((m) => fault.says.test(m)).length, 1, 'said once');
      assert.deepEqual(console.unexpected(PROVOKED), []);
    } finally {
      await context.close();
    }
  });
}

// What the browser refuses the page, set up before its scripts run: the
// page says so in words, and a game plays.
const REFUSALS = [
  {
    what: 'a Web Audio context refused',
    refuse: () => {
      window.AudioContext = class { constructor() { throw new DOMException('not allowed', 'NotAllowedError'); } };
    },
    says: /This browser plays no sound: the game goes on silent/,
  },
  {
    what: 'a storage that never answers',
    refuse: () => { IDBFactory.prototype.open = () => ({}); },
    says: /High scores cannot be stored in this browser \(the browser.s storage does not answer\): they are kept only until the page is closed/,
  },
];

for (const refusal of REFUSALS) {
  test(`${refusal.what}: said, and the game plays`, async () => {
    const context = await shared.browser.createBrowserContext();
    try {
      const { page, console } = await openSite(context, shared.site.url, {
        prepare: (page) => page.evaluateOnNewDocument(refusal.refuse),
      });
      await openDevice(page);
      await waitForMessage(page, refusal.says);
      await page.keyboard.press('KeyA');
      const start = await waitForScreen(page, (s) => lit(s, 'Im_GameA') && !lit(s, 'Im_GameB'), 'Game A');
      await waitForScreen(page, (s) => s !== start, 'the game moving on');
      assert.deepEqual(console.unexpected(), []);
    } finally {
      await context.close();
    }
  });
}

test('the page\u2019s script sent as plain text: the page says in its own words that the game could not start', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page } = await openSite(context, shared.site.url, {
      async prepare(page) {
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        page.on('request', async (request) => {
          if (new URL(request.url()).pathname !== '/js/main.js') return request.continue();
          const body = await (await fetch(request.url())).text();
          return request.respond({ status: 200, contentType: 'text/plain', body });
        });
      },
    });
    await page.waitForFunction(() => !document.getElementById('no-start').hidden, WAIT);
    assert.match(await page.$eval('#no-start', (p) => p.textContent), /The game could not be started/);
  } finally {
    await context.close();
  }
});
