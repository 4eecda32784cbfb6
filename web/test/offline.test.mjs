// SPDX-License-Identifier: GPL-3.0-or-later
// The site plays offline once seen: after the first visit's worker has kept
// it, a reload with the server gone and the network off plays a game.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { WAIT, lit, messages, openDevice, openSite, useSiteAndBrowser, waitForScreen } from './support.mjs';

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
        const fetched = performance.getEntriesByType('resource').map((e) => e.name).filter((n) => n.startsWith(location.origin));
        const kept = await Promise.all([location.href, ...fetched].map((url) => caches.match(url, { ignoreSearch: true })));
        return [location.href, ...fetched].filter((_, i) => !kept[i]).map((url) => new URL(url).pathname);
      });
    } while (missing.length && Date.now() < deadline && (await new Promise((done) => setTimeout(done, 100)), true));
    assert.deepEqual(missing, [], 'every file the first visit fetched is kept');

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
