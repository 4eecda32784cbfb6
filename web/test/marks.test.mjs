// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and the mute printed on the case as the desktop prints them, and
// the keys that work them where the page's own key list binds them.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { REFERENCE, WAIT, compareCanvas, drawn, openSite, play, useSiteAndBrowser, waitForScreen } from './support.mjs';

const shared = useSiteAndBrowser();

// Where the marks lie at 1:1 (the core's own places).
const PAUSED_MARK = { x: 70, y: 240, width: 252, height: 14 };
const MUTED_MARK = { x: 120, y: 368, width: 80, height: 12 };

function assertSame(result, what) {
  assert.deepEqual(result.png, [PAUSED_MARK, MUTED_MARK].map((m) => [m.width, m.height]).find((s) => s[0] === result.png[0]),
    `${what}: the reference is ${result.png}`);
  assert.equal(result.differing, 0, `${what}: ${result.differing} pixels differ, first ${result.first.join('; ')}`);
}

const differs = async (page, file, area) => (await compareCanvas(page, join(REFERENCE, file), area)).differing > 0;

test('P in a game prints PAUSED and M prints MUTED as the desktop does, pixel for pixel at ratio 1', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page, console } = await openSite(context, shared.site.url);
    await play(page);
    await page.mouse.click(100, 200);
    await page.waitForFunction(() => window.kestrune.screen().includes('Im_GameA'), WAIT);
    const opened = await page.evaluate(() => window.kestrune.screen());
    await page.keyboard.press('KeyA');
    await waitForScreen(page, (s) => s !== opened, 'a game');
    await drawn(page);
    assert.ok(await differs(page, 'paused@1x.png', PAUSED_MARK), 'no pause mark while the game runs');

    await page.keyboard.press('KeyP');
    await page.waitForFunction(() => window.kestrune.paused(), WAIT);
    await drawn(page);
    assertSame(await compareCanvas(page, join(REFERENCE, 'paused@1x.png'), PAUSED_MARK), 'the pause mark');

    await page.keyboard.press('KeyM');
    await page.waitForFunction(() => window.kestrune.muted(), WAIT);
    await drawn(page);
    assertSame(await compareCanvas(page, join(REFERENCE, 'muted@1x.png'), MUTED_MARK), 'the mute mark');

    await page.keyboard.press('KeyP');
    await page.keyboard.press('KeyM');
    await page.waitForFunction(() => !window.kestrune.paused() && !window.kestrune.muted(), WAIT);
    await drawn(page);
    assert.ok(await differs(page, 'paused@1x.png', PAUSED_MARK), 'the pause mark gone');
    assert.ok(await differs(page, 'muted@1x.png', MUTED_MARK), 'the mute mark gone');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});
