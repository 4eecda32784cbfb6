// SPDX-License-Identifier: GPL-3.0-or-later
// The bests kept in the browser: across a reload, never lowered by another
// tab, exported as the desktop's .reg file and imported from one; a file
// that holds no bests is refused and changes nothing.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  WAIT, digits, openDevice, openSite, useSiteAndBrowser, waitForMessage, waitForScreen,
} from './support.mjs';

const DESKTOP_FILE = 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\r\n"HiScoreA"="120"\r\n';

const shared = useSiteAndBrowser();
let files;
before(async () => {
  files = await mkdtemp(join(tmpdir(), 'kestrune-scores-'));
});
after(async () => {
  if (files) await rm(files, { recursive: true, force: true });
});

const scoresOf = (page) => page.evaluate(() => window.kestrune.scores());
const best = (text, name) => new RegExp(`"${name}"="(\\d+)"`).exec(text ?? '')?.[1];

// The scores are read when the page loads: the stored copy, as a new page
// sees it.
async function reloaded(page) {
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.kestrune.scores() !== null, WAIT);
  return scoresOf(page);
}

// The best GAME A shows while held, as the device shows it.
async function shownBestA(page) {
  await page.keyboard.down('KeyA');
  const text = await waitForScreen(page, (s) => /digits=_*\d+$/.test(s), 'a best');
  await page.keyboard.up('KeyA');
  return digits(text).replace(/^_+/, '');
}

test('a best is kept across a reload and shown by the device', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page, console } = await openSite(context, shared.site.url);
    await page.waitForFunction(() => window.kestrune.scores() !== null, WAIT);
    await page.evaluate(() => window.kestrune.keepBest('HiScoreA', 120));
    const stored = await reloaded(page);
    assert.equal(best(stored, 'HiScoreA'), '120', stored);
    await openDevice(page);
    assert.equal(await shownBestA(page), '120');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('a second tab never lowers the best the first one stored', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await openSite(context, shared.site.url);
    const second = await openSite(context, shared.site.url);
    for (const { page } of [first, second]) await page.waitForFunction(() => window.kestrune.scores() !== null, WAIT);
    // Both tabs read the scores when nothing was stored; the first stores a
    // best, then the second, still holding its old copy, a lower one. Each
    // call resolves once its best is stored.
    await first.page.evaluate(() => window.kestrune.keepBest('HiScoreA', 300));
    await second.page.evaluate(() => window.kestrune.keepBest('HiScoreA', 250));
    await second.page.evaluate(() => window.kestrune.keepBest('HiScoreB', 40));
    // Both at once, from both tabs.
    await Promise.all([
      first.page.evaluate(() => window.kestrune.keepBest('HiScoreB', 70)),
      second.page.evaluate(() => window.kestrune.keepBest('HiScoreB', 60)),
    ]);
    const stored = await reloaded(first.page);
    assert.equal(best(stored, 'HiScoreA'), '300', stored);
    assert.equal(best(stored, 'HiScoreB'), '70', stored);
    assert.equal(best(await reloaded(second.page), 'HiScoreA'), '300');
    assert.deepEqual([...first.console.unexpected(), ...second.console.unexpected()], []);
  } finally {
    await context.close();
  }
});

// Opens the menu with a right-click and picks an item by its text.
async function fromMenu(page, item) {
  await page.mouse.click(20, 20, { button: 'right' });
  await page.waitForSelector('#menu:not([hidden])', WAIT);
  const [button] = await page.$$(`::-p-text(${item})`);
  assert.ok(button, item);
  await button.click();
}

async function importFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(WAIT), fromMenu(page, 'Import high scores...')]);
  await chooser.accept([path]);
}

test('a file the desktop wrote imports, and the export is a file the desktop reads', async () => {
  const downloads = join(files, 'downloads');
  const context = await shared.browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  try {
    const { page, console } = await openSite(context, shared.site.url);
    await openDevice(page);
    const desktop = join(files, 'Kestrune.reg');
    await writeFile(desktop, DESKTOP_FILE, 'latin1');
    await importFile(page, desktop);
    await waitForMessage(page, /High scores read from Kestrune\.reg/);
    // The device starts anew with the bests it read, closed as after PLAY.
    await page.mouse.click(100, 200);
    await page.waitForFunction(() => window.kestrune.screen()?.includes('Im_GameA'), WAIT);
    assert.equal(await shownBestA(page), '120');
    assert.equal(best(await reloaded(page), 'HiScoreA'), '120', 'stored too');

    await openDevice(page);
    await page.evaluate(() => window.kestrune.keepBest('HiScoreB', 45));
    await fromMenu(page, 'Export high scores...');
    const saved = join(downloads, 'Kestrune.reg');
    const deadline = Date.now() + WAIT.timeout;
    while (!(await readdir(downloads).catch(() => [])).includes('Kestrune.reg') && Date.now() < deadline) {
      await new Promise((done) => setTimeout(done, 50));
    }
    const text = await readFile(saved, 'latin1');
    assert.match(text, /^REGEDIT4\r?\n\r?\n\[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune\]\r?\n/);
    assert.equal(best(text, 'HiScoreA'), '120', text);
    assert.equal(best(text, 'HiScoreB'), '45', text);

    // Another browser's page takes the exported file in.
    const other = await shared.browser.createBrowserContext();
    try {
      const { page: page2, console: console2 } = await openSite(other, shared.site.url);
      await openDevice(page2);
      await importFile(page2, saved);
      await waitForMessage(page2, /High scores read from Kestrune\.reg/);
      const scores = await reloaded(page2);
      assert.equal(best(scores, 'HiScoreA'), '120', scores);
      assert.equal(best(scores, 'HiScoreB'), '45', scores);
      assert.deepEqual(console2.unexpected(), []);
    } finally {
      await other.close();
    }
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// A new tab of `context`, once it has read the stored scores.
async function openWithScores(context) {
  const opened = await openSite(context, shared.site.url);
  await opened.page.waitForFunction(() => window.kestrune.scores() !== null, WAIT);
  return opened;
}

// A tab whose transaction never ends stores `value` under `name`, and goes:
// its best is pending, for the next page to take.
async function pendingFromAClosedTab(context, name, value) {
  const { page } = await openWithScores(context);
  await page.evaluate((name, value) => {
    const neverEnds = { objectStore: () => ({ get: () => ({}), put() {} }) };
    IDBDatabase.prototype.transaction = () => neverEnds;
    window.kestrune.keepBest(name, value);
  }, name, value);
  await page.close();
}

test('a best whose tab went before storing it outlives a lower one another tab stored', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const second = await openWithScores(context);
    await pendingFromAClosedTab(context, 'HiScoreA', 70);
    await second.page.evaluate(() => window.kestrune.keepBest('HiScoreA', 60));
    const third = await openWithScores(context);
    const stored = await scoresOf(third.page);
    assert.equal(best(stored, 'HiScoreA'), '70', stored);
    // Stored, the pending bests are taken away.
    assert.deepEqual(await third.page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes('pending'))), []);
    assert.equal(best(await reloaded(third.page), 'HiScoreA'), '70');
    assert.deepEqual([...second.console.unexpected(), ...third.console.unexpected()], []);
  } finally {
    await context.close();
  }
});

test('the reset asks first, then holds both bests at 0 whatever a tab left pending, and a best is kept again', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page, console } = await openWithScores(context);
    await page.evaluate(() => window.kestrune.keepBest('HiScoreA', 120));
    await page.evaluate(() => window.kestrune.keepBest('HiScoreB', 45));
    await openDevice(page);
    const answer = async (button) => {
      await fromMenu(page, 'Reset the high scores...');
      await page.waitForSelector('#reset-bests[open]', WAIT);
      await page.click(`#reset-bests button[value="${button}"]`);
      await page.waitForSelector('#reset-bests:not([open])', WAIT);
    };
    await answer('');
    assert.equal(best(await scoresOf(page), 'HiScoreA'), '120', 'cancelled: nothing changed');
    // A best another tab left pending is no way back.
    await pendingFromAClosedTab(context, 'HiScoreA', 700);
    await answer('reset');
    await waitForMessage(page, /The high scores are reset to 0\./);
    assert.equal(await shownBestA(page), '0');
    const stored = await reloaded(page);
    assert.equal(best(stored, 'HiScoreA'), '0', stored);
    assert.equal(best(stored, 'HiScoreB'), '0', stored);
    await page.evaluate(() => window.kestrune.keepBest('HiScoreA', 5));
    assert.equal(best(await reloaded(page), 'HiScoreA'), '5', 'a best again');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('a damaged or foreign file is refused with a clear message and changes nothing', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const { page, console } = await openSite(context, shared.site.url);
    await page.waitForFunction(() => window.kestrune.scores() !== null, WAIT);
    await page.evaluate(() => window.kestrune.keepBest('HiScoreA', 90));
    await page.waitForFunction(() => window.kestrune.scores().includes('"HiScoreA"="90"'), WAIT);
    await openDevice(page);
    const cases = {
      'empty.reg': '',
      'cut.reg': DESKTOP_FILE.slice(0, 40),
      'picture.reg': '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10',
      'other.reg': 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Someone\\Else]\r\n"HiScoreA"="999"\r\n',
      'words.reg': DESKTOP_FILE.replace('"120"', '"lots"'),
      // Bests no device can hold, no game could ever beat.
      'huge.reg': DESKTOP_FILE.replace('"120"', '"99999"'),
      'negative.reg': DESKTOP_FILE.replace('"120"', '"-5"'),
      'hex.reg': `${DESKTOP_FILE.replace('"120"', '"$FFFFFFFF"')}"HiScoreB"="1000"\r\n`,
    };
    for (const [name, content] of Object.entries(cases)) {
      const path = join(files, name);
      await writeFile(path, content, 'latin1');
      await page.evaluate(() => document.getElementById('messages').replaceChildren());
      await importFile(page, path);
      const shown = await waitForMessage(page, new RegExp(name.replace('.', '\\.')));
      assert.match(shown.join('\n'), new RegExp(`error: ${name.replace('.', '\\.')}: .*nothing was changed`), name);
      assert.equal(best(await scoresOf(page), 'HiScoreA'), '90', `${name}: the page's copy`);
      assert.ok(await page.evaluate(() => window.kestrune.screen() !== null), `${name}: the device plays on`);
    }
    const stored = await reloaded(page);
    assert.equal(best(stored, 'HiScoreA'), '90', stored);
    assert.equal(best(stored, 'HiScoreB'), undefined, stored);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});
