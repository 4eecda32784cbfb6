// SPDX-License-Identifier: GPL-3.0-or-later
// The page within reach on a small screen, by touch and by keyboard alone:
// PLAY and the whole menu, pause and mute, the menu by keys, notes that keep
// off the device's buttons, an import that leaves the game alone, and the
// page's own how-to texts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  BUTTONS, OPENED, WAIT, centre, openDevice, openSite, play, useSiteAndBrowser, waitForMessage, waitForScreen,
} from './support.mjs';

const shared = useSiteAndBrowser();

async function fresh(options) {
  const context = await shared.browser.createBrowserContext();
  return { context, ...(await openSite(context, shared.site.url, options)) };
}
const inView = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
});
const gameRunning = (text) => / Im_Boat\d /.test(` ${text} `) && text.includes('Im_GameA');
async function startGameA(page) {
  await page.keyboard.press('KeyA');
  await waitForScreen(page, gameRunning, 'Game A');
}
async function rightClickMenu(page) {
  await page.mouse.click(10, 10, { button: 'right' });
  await page.waitForSelector('#menu:not([hidden])', WAIT);
}

test('at 320 x 240 PLAY is in reach and the rest of the splash a scroll away; the menu scrolls down to its last item', async () => {
  const { context, page, console } = await fresh({ width: 320, height: 240, touch: true });
  try {
    assert.ok(await inView(page, '#play'), 'PLAY, which has the focus, is shown');
    assert.equal(await inView(page, '#splash-title'), false, 'the splash is taller than the page');
    await page.mouse.move(160, 60);
    await page.mouse.wheel({ deltaY: -200 });
    await page.waitForFunction(() => document.getElementById('splash-title').getBoundingClientRect().top >= 0, WAIT);
    await play(page);
    await rightClickMenu(page);
    const menu = await page.$eval('#menu', (m) => ({ bottom: m.getBoundingClientRect().bottom, scrolls: m.scrollHeight > m.clientHeight }));
    assert.ok(menu.bottom <= 240 && menu.scrolls, JSON.stringify(menu));
    await page.$eval('#menu', (m) => { m.scrollTop = m.scrollHeight; });
    assert.ok(await inView(page, '[data-command=import]'), 'the last item reached');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('the menu pauses and mutes for a player without keys; the mute is kept across a reload', async () => {
  const { context, page, console } = await fresh();
  try {
    await openDevice(page);
    await startGameA(page);
    await rightClickMenu(page);
    assert.equal(await page.evaluate(() => window.kestrune.paused()), true, 'the game waits while the menu is up');
    assert.equal(await page.$eval('[data-command=pause]', (b) => b.getAttribute('aria-checked')), 'false');
    await page.click('[data-command=pause]');
    assert.equal(await page.evaluate(() => window.kestrune.paused()), true, 'paused by the player, it stays paused');
    await rightClickMenu(page);
    assert.equal(await page.$eval('[data-command=pause]', (b) => b.getAttribute('aria-checked')), 'true');
    await page.click('[data-command=pause]');
    assert.equal(await page.evaluate(() => window.kestrune.paused()), false);
    await rightClickMenu(page);
    await page.click('[data-command=mute]');
    assert.equal(await page.evaluate(() => window.kestrune.muted()), true);

    await page.reload({ waitUntil: 'load' });
    await play(page);
    assert.equal(await page.evaluate(() => window.kestrune.muted()), true, 'muted as it was left');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('the volume runs over the core\'s range from its default and is kept across a reload', async () => {
  const { context, page, console } = await fresh();
  try {
    await openDevice(page);
    const volume = () => page.$eval('#volume', (v) => [v.min, v.max, v.value]);
    assert.deepEqual(await volume(), ['0', '100', '100']);
    await page.$eval('#volume', (v) => { v.value = '40'; v.dispatchEvent(new Event('input')); });
    assert.equal(await page.evaluate(() => localStorage.getItem('kestrune.volume')), '40', 'under the key it has always had');

    await page.reload({ waitUntil: 'load' });
    await play(page);
    assert.deepEqual(await volume(), ['0', '100', '40'], 'as it was left');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('by keys alone: Tab is the browser\'s, Shift+F10 and the menu key open the menu, and the text dialog has a name', async () => {
  const { context, page, console } = await fresh();
  try {
    await openDevice(page);
    await page.evaluate(() => {
      window.tabKept = null;
      addEventListener('keydown', (e) => { if (e.key === 'Tab') window.tabKept = !e.defaultPrevented; });
    });
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => window.tabKept), true, 'Tab moves the focus on');
    for (const open of [['Shift', 'F10'], ['ContextMenu']]) {
      await page.focus('#device');
      for (const key of open) await page.keyboard.down(key);
      for (const key of open.reverse()) await page.keyboard.up(key);
      await page.waitForSelector('#menu:not([hidden])', WAIT);
      // The volume is a Tab away from the focused first item.
      assert.equal(await page.evaluate(() => document.activeElement.dataset.command), 'About');
      await page.keyboard.press('Escape');
      await page.waitForSelector('#menu[hidden]', WAIT);
    }
    await page.keyboard.press('F2');
    await page.waitForSelector('#text-file[open]', WAIT);
    const tree = await page.accessibility.snapshot();
    const dialogs = [];
    const walk = (n) => { if (n.role === 'dialog') dialogs.push(n.name); (n.children || []).forEach(walk); };
    walk(tree);
    assert.deepEqual(dialogs, ['Readme.txt']);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('on a phone on its side a note keeps off GAME A, GAME B and TIME, and a tap through it starts the game', async () => {
  const { context, page, console } = await fresh({
    width: 844, height: 390, touch: true,
    prepare: async (p) => {
      // The worker's copy would answer in the interception's place.
      await p.setBypassServiceWorker(true);
      await p.setRequestInterception(true);
      // Every sound missing: a stack of notes, as high as they come.
      p.on('request', (r) => (r.url().endsWith('.WAV') ? r.respond({ status: 404, body: '' }) : r.continue()));
    },
  });
  try {
    await openDevice(page);
    await waitForMessage(page, /MISS/);
    const scale = Math.min(844 / OPENED.width, 390 / OPENED.height);
    const left = (844 - OPENED.width * scale) / 2;
    const top = (390 - OPENED.height * scale) / 2;
    for (const name of ['GameA', 'GameB', 'Time']) {
      const c = centre(BUTTONS[name]);
      const at = { x: left + c.x * scale, y: top + c.y * scale };
      assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id, at), 'device', name);
      if (name === 'GameA') {
        await page.touchscreen.tap(at.x, at.y);
        await waitForScreen(page, gameRunning, 'Game A');
      }
    }
    assert.deepEqual(console.unexpected([/WAV/]), []);
  } finally {
    await context.close();
  }
});

test('an import mid-game waits with the game while the file is chosen, then the game goes on with the new best', async () => {
  const { context, page, console } = await fresh();
  try {
    await openDevice(page);
    await startGameA(page);
    await rightClickMenu(page);
    const [chooser] = await Promise.all([page.waitForFileChooser(WAIT), page.click('[data-command=import]')]);
    assert.equal(await page.evaluate(() => window.kestrune.paused()), true, 'the game waits for the file');
    const file = '/tmp/kestrune-reach-import.reg';
    const { writeFile } = await import('node:fs/promises');
    await writeFile(file, 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\r\n"HiScoreA"="500"\r\n');
    await chooser.accept([file]);
    await waitForMessage(page, /High scores read/);
    await page.waitForFunction(() => window.kestrune.paused() === false, WAIT);
    assert.ok(gameRunning(await page.evaluate(() => window.kestrune.screen())), 'the same game goes on');
    await page.keyboard.press('KeyR');
    await page.keyboard.down('KeyA');
    await waitForScreen(page, (s) => /^Im_GameA digits=_*500$/.test(s), 'the imported best');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('the page\'s readme and manual tell what the page has, and nothing only the desktop has', async () => {
  for (const file of ['readme.txt', 'manual.html']) {
    const text = await (await fetch(new URL(file, shared.site.url))).text();
    for (const desktop of ['F11', 'F12', 'Kestrune.conf', 'PAUSED', 'Options', 'Drag the device']) {
      assert.ok(!text.includes(desktop), `${file} speaks of ${desktop}`);
    }
    for (const own of ['Full screen', 'Shift+F10', 'Import high scores']) assert.ok(text.includes(own), `${file} lacks ${own}`);
    assert.ok(!/\[(desktop|browser|end)\]/.test(text), `${file} shows a part's mark`);
  }
});
