// SPDX-License-Identifier: GPL-3.0-or-later
// The site plays offline once seen: after the first visit's worker has kept
// it, a reload with the server gone and the network off plays a game, and a
// change of size draws the device from the pictures kept for it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  WAIT, drawn, lit, messages, openDevice, openSite, serveCopy, useSiteAndBrowser, waitForScreen,
} from './support.mjs';

const shared = useSiteAndBrowser();

test('a reload with the network off plays', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page, console } = await openSite(context, shared.site.url);
    await openDevice(page);
    // Kept once the worker controls the page and holds every file the page fetched.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, WAIT);
    let missing;
    const deadline = Date.now() + WAIT.timeout;
    do {
      missing = await page.evaluate(async () => {
        // What the page fetched, and the splash's and author's pictures of every ratio, which the
        // worker keeps in the background once the device is drawn.
        const handed = [1, 2, 3].flatMap((r) => [`pictures/splash@${r}x.jpg`, `pictures/author@${r}x.jpg`])
          .map((f) => new URL(f, location.href).href);
        const fetched = [...performance.getEntriesByType('resource').map((e) => e.name), ...handed]
          .filter((n) => n.startsWith(location.origin));
        const kept = await Promise.all([location.href, ...fetched].map((url) => caches.match(url, { ignoreSearch: true })));
        return [location.href, ...fetched].filter((_, i) => !kept[i]).map((url) => new URL(url).pathname);
      });
    } while (missing.length && Date.now() < deadline && (await new Promise((done) => setTimeout(done, 100)), true));
    assert.deepEqual(missing, [], 'every file the first visit fetched, and the pictures handed to the worker, is kept');

    await shared.site.close();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await openDevice(page);
    await page.keyboard.press('KeyA');
    const start = await waitForScreen(page, (s) => lit(s, 'Im_GameA') && !lit(s, 'Im_GameB'), 'Game A');
    await waitForScreen(page, (s) => s !== start, 'the game moving on');
    assert.deepEqual((await messages(page)).filter((m) => m.startsWith('error')), []);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('offline, a change of size or of pixel ratio draws the device from the pictures kept for it', async () => {
  // A server of its own: this test ends it.
  const site = await serveCopy();
  const context = await shared.browser.createBrowserContext();
  try {
    // A window of 1366 x 768 on a screen of 1920 x 1080.
    const { page, console } = await openSite(context, site.url, {
      width: 1366, height: 768,
      prepare: async (page) => (await page.createCDPSession()).send('Emulation.setDeviceMetricsOverride', {
        width: 1366, height: 768, deviceScaleFactor: 1, mobile: false, screenWidth: 1920, screenHeight: 1080,
      }),
    });
    await openDevice(page);
    // Kept after the first paint: the sheets of every scale up to 3x, the
    // largest the device takes on that screen, and the splash's and the
    // author's pictures of every ratio; all before the network goes.
    await page.waitForFunction(async () => {
      const index = await (await fetch('pictures/items.json')).json();
      const files = Object.entries(index.places).filter(([scale]) => Number(scale) <= 3)
        .flatMap(([, places]) => places.filter(Boolean).map((p) => `pictures/${p[0]}`))
        .concat([1, 2, 3].flatMap((r) => [`pictures/splash@${r}x.jpg`, `pictures/author@${r}x.jpg`]));
      const kept = await Promise.all(files.map((f) => caches.match(f)));
      return kept.every(Boolean);
    }, WAIT);

    await site.close();
    await page.setOfflineMode(true);
    for (const [width, height, ratio] of [[1920, 1080, 1], [844, 390, 3], [390, 844, 3]]) {
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      await drawn(page);
      // The device's case drawn at the canvas's centre, not the window's colour.
      await page.waitForFunction(() => {
        const canvas = document.getElementById('device');
        const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        return `${r},${g},${b}` !== '69,61,68';
      }, WAIT);
    }
    await page.keyboard.press('KeyA');
    const start = await waitForScreen(page, (s) => lit(s, 'Im_GameA') && !lit(s, 'Im_GameB'), 'Game A');
    await waitForScreen(page, (s) => s !== start, 'the game moving on');
    assert.deepEqual((await messages(page)).filter((m) => m.startsWith('error')), []);
    assert.deepEqual(console.unexpected([/net::ERR_INTERNET_DISCONNECTED/]), []);
  } finally {
    await context.close();
    await site.close();
  }
});
