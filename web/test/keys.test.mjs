// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Keys...: a key taken by another action named at once and not
// kept, a free one kept and working at once, and still the player's after a
// reload; the defaults restored.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { WAIT, drawn, lit, openDevice, openSite, screen, waitForScreen, useSiteAndBrowser } from './support.mjs';

const shared = useSiteAndBrowser();

const status = (page) => page.$eval('#keys-status', (p) => p.textContent);
const keep = (page) => page.$eval('#keys [data-do=keep]', (b) => !b.disabled);
const row = (page, name) => page.$eval(`#keys tr[data-name=${name}]`, (tr) => [...tr.cells].map((c) => c.textContent));
const playingB = (text) => lit(text, 'Im_GameB') && !lit(text, 'Im_GameA') && /\bIm_Boat\d\b/.test(text);

async function openKeys(page) {
  await page.click('#device', { button: 'right' });
  await page.click('#menu [data-command=keys]');
  await page.waitForSelector('#keys[open]', WAIT);
}

test('Keys... names a taken key at once, keeps a free one that works at once and after a reload, and restores the defaults', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    let { page, console } = await openSite(context, shared.site.url);
    await openDevice(page);
    await openKeys(page);
    assert.deepEqual(await row(page, 'GameB'), ['GameB', 'B', 'b', 'GAME B: hold to see the best score, release to start']);
    assert.equal(await page.$('#keys tr[data-name=About]'), null, "the menu's own keys are no one's to bind");
    await page.click('#keys button[data-action=GameB]');
    assert.match(await status(page), /^Press the new key or pad button for GameB/);
    await page.keyboard.press('KeyA');
    assert.equal(await status(page), 'GameB: A cannot be kept: A is bound to GameA already. Press another.');
    assert.equal(await keep(page), false);
    await page.keyboard.press('F1');
    assert.equal(await status(page), "GameB: F1 cannot be kept: F1 is the window's own key. Press another.");
    assert.equal(await page.$('#about[open]'), null, 'F1 was the answer, not the menu');
    await page.keyboard.press('KeyQ');
    assert.equal(await keep(page), true);
    await page.click('#keys [data-do=keep]');
    assert.deepEqual((await row(page, 'GameB')).slice(0, 3), ['GameB', 'Q', 'b']);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#keys:not([open])', WAIT);
    await page.focus('#device');
    await page.keyboard.press('KeyB');
    await drawn(page);
    assert.ok(!playingB(await screen(page)), 'B works nothing now');
    await page.keyboard.press('KeyQ');
    await waitForScreen(page, playingB, 'Game B by Q');
    assert.deepEqual(console.unexpected(), []);

    // The next visit reads what was kept.
    await page.reload();
    await openDevice(page);
    await page.keyboard.press('KeyQ');
    await waitForScreen(page, playingB, 'Game B by Q after a reload');
    await openKeys(page);
    assert.deepEqual((await row(page, 'GameB')).slice(0, 2), ['GameB', 'Q']);
    await page.click('#keys [data-do=defaults]');
    assert.deepEqual((await row(page, 'GameB')).slice(0, 2), ['GameB', 'B']);
    assert.equal(await page.evaluate(() => localStorage.getItem('kestrune.keys').includes('GameB=Q')), false);
  } finally {
    await context.close();
  }
});
