// SPDX-License-Identifier: GPL-3.0-or-later
// The splash, PLAY, the closed case and its opening, and the device drawn
// as the desktop draws it: pixel for pixel at 1:1, at twice the pixels on a
// screen of ratio 2.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  BUTTONS, CLOSED_WIDTH, OPENED, REFERENCE, WAIT, compareCanvas, drawn, openDevice, openSite, play, screen, useSiteAndBrowser,
  waitForScreen,
} from './support.mjs';

const shared = useSiteAndBrowser();

// A fresh context for each test: no scores, no worker, no cache of another.
async function fresh(options) {
  const context = await shared.browser.createBrowserContext();
  return { context, ...(await openSite(context, shared.site.url, options)) };
}

function assertSame(result, what) {
  assert.deepEqual(result.canvas.slice(1), result.png.slice(1), `${what}: the canvas is ${result.canvas}, the picture ${result.png}`);
  assert.equal(result.differing, 0, `${what}: ${result.differing} pixels differ, first ${result.first.join('; ')}`);
}

test('the splash shows PLAY as a real button and its links open in a new tab', async () => {
  const { context, page, console } = await fresh();
  try {
    const play = await page.$('::-p-aria(PLAY[role="button"])');
    assert.ok(play, 'a button whose accessible name is PLAY');
    assert.equal(await play.evaluate((b) => b.tagName), 'BUTTON');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'play', 'PLAY has the focus, as on the desktop');
    const links = await page.$$eval('#splash a', (as) => as.map((a) => ({ target: a.target, rel: a.rel, href: a.href })));
    assert.equal(links.length, 2);
    for (const link of links) {
      assert.equal(link.target, '_blank', link.href);
      assert.match(link.rel, /noopener/, link.href);
    }
    assert.ok(await page.$eval('#splash-picture', (img) => img.complete && img.naturalWidth > 0), 'the splash picture is there');
    assert.equal(await page.evaluate(() => window.kestrune.screen()), null, 'no device before PLAY');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('Return on the splash plays as PLAY does, and Exit brings the splash back', async () => {
  const { context, page, console } = await fresh();
  try {
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.kestrune.screen() !== null, WAIT);
    assert.equal(await page.$eval('#splash', (s) => s.hidden), true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('splash').hidden, WAIT);
    assert.equal(await screen(page), null, 'the device has gone');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'play');
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.kestrune.screen() !== null, WAIT);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('at 766 x 416 and ratio 1 the closed case and the opened device are the desktop window pixel for pixel', async () => {
  const { context, page, console } = await fresh();
  try {
    await play(page);
    const box = await page.$eval('#device', (c) => [c.width, c.height]);
    assert.deepEqual(box, [OPENED.width, OPENED.height], 'as many canvas pixels as CSS pixels');
    assert.doesNotMatch(await screen(page), /Im_/, 'the closed case shows no segment');
    assertSame(await compareCanvas(page, join(REFERENCE, 'closed@1x.png'), { x: 0, y: 0, width: CLOSED_WIDTH, height: OPENED.height }),
      'the closed case');
    // Beside the case, the window's colour; the page, its theme and the installed app's are that colour too.
    const margin = await compareCanvas(page, join(REFERENCE, 'margin.png'), { x: CLOSED_WIDTH + 20, y: 200, width: 1, height: 1 });
    assert.deepEqual([margin.png, margin.differing], [[1, 1], 0], `the window's colour beside the closed case: ${margin.first}`);
    const colours = await page.evaluate(async (x) => {
      const [r, g, b] = document.getElementById('device').getContext('2d').getImageData(x, 200, 1, 1).data;
      const hex = `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;
      const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
      const probe = document.createElement('i');
      probe.style.color = hex;
      document.body.append(probe);
      const drawn = getComputedStyle(probe).color;
      probe.remove();
      return {
        want: [hex, drawn],
        got: [document.querySelector('meta[name="theme-color"]').content, getComputedStyle(document.body).backgroundColor],
        manifest: [manifest.background_color, manifest.theme_color],
      };
    }, CLOSED_WIDTH + 20);
    assert.deepEqual([colours.got, colours.manifest], [colours.want, [colours.want[0], colours.want[0]]], 'the page\'s colours');

    await page.mouse.click(100, 200);
    await page.waitForFunction(() => window.kestrune.screen().includes('Im_GameA'), WAIT);
    await drawn(page);
    assertSame(await compareCanvas(page, join(REFERENCE, 'opened@1x.png')), 'the opened device');

    // A game draws only what changes; a reset lights every segment again,
    // and the canvas is then the opened device's once more.
    const opened = await screen(page);
    await page.keyboard.press('KeyA');
    await waitForScreen(page, (s) => s !== opened && !s.includes('Im_GameB'), 'a game');
    await new Promise((done) => setTimeout(done, 1500));
    await page.keyboard.press('KeyR');
    await waitForScreen(page, (s) => s === opened, 'every segment lit after the reset');
    await drawn(page);
    assertSame(await compareCanvas(page, join(REFERENCE, 'opened@1x.png')), 'the device after a game drawn in parts and a reset');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// The two LCD screens and their segments come from the lossless sheet; the
// case around them from a JPEG sheet above 1x, close to the desktop's
// drawing but not equal to it.
const SCREENS = [{ x: 83, y: 80, width: 226, height: 143 }, { x: 457, y: 80, width: 223, height: 143 }];

test('at ratio 2 the device is drawn with twice the pixels from the 2x pictures, not doubled', async () => {
  const { context, page, console } = await fresh({ ratio: 2 });
  try {
    await openDevice(page);
    const exact = SCREENS.map((r) => ({ x: r.x * 2, y: r.y * 2, width: r.width * 2, height: r.height * 2 }));
    // Drawn from the 2x pictures once they are loaded: the screens turn exact.
    let result;
    const deadline = Date.now() + WAIT.timeout;
    do {
      await drawn(page);
      result = await compareCanvas(page, join(REFERENCE, 'opened@2x.png'), null, exact);
    } while (result.differingInExact && Date.now() < deadline);
    assert.deepEqual(result.canvas, [OPENED.width * 2, OPENED.height * 2], 'as many canvas pixels as the screen has');
    assert.deepEqual(result.canvas, result.png);
    assert.equal(result.differingInExact, 0, `${result.differingInExact} pixels of the screens differ at 2x`);
    // A JPEG's loss, spread thin: a picture stretched from 1x would blur every edge.
    assert.ok(result.meanDifference < 4, `the case differs by ${result.meanDifference} on average`);
    assert.ok(result.farOff < result.canvas[0] * result.canvas[1] / 1000, `${result.farOff} pixels far off`);
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
    assert.ok(fetched.some((f) => /items@2x\.png$/.test(f)), 'the 2x sheet is drawn from');
    assert.ok(!fetched.some((f) => /items@1x\.png$/.test(f)), 'the 1x sheet is never fetched on a screen of ratio 2');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// Pictures whose address matches `pattern` wait until the test lets them
// through; the page bypasses its worker, which would fetch them unseen.
function heldPictures(pattern) {
  const held = [];
  let holding = true;
  return {
    held,
    async prepare(page) {
      await page.setBypassServiceWorker(true);
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (holding && pattern.test(request.url())) held.push(request);
        else request.continue();
      });
    },
    // Lets them through, and every later one; resolves to those it held.
    async release() {
      holding = false;
      const late = held.splice(0);
      await Promise.all(late.map((request) => request.continue()));
      return late;
    },
  };
}

test('Esc while PLAY still waits for the pictures brings the splash back, ready to play again', async () => {
  const pictures = heldPictures(/pictures\/(items|photos)@1x\.|pictures\/Im_Base\.jpg$/);
  const { context, page, console } = await fresh({ prepare: pictures.prepare });
  try {
    await page.click('#play');
    await page.waitForFunction(() => window.kestrune.screen() !== null, WAIT);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('splash').hidden, WAIT);
    await pictures.release();
    await drawn(page);
    assert.equal(await screen(page), null, 'the device has gone');
    assert.deepEqual(await page.$eval('#play', (b) => [document.activeElement === b, b.disabled]), [true, false],
      'PLAY has the keyboard and takes it');
    await page.keyboard.press('Space');
    await page.waitForFunction(() => window.kestrune.screen() !== null && !document.getElementById('device').hidden, WAIT);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('a window made larger and back before the larger pictures came keeps drawing 1:1 with the pictures of 1x', async () => {
  const pictures = heldPictures(/@2x\.(png|jpg)$/);
  const { held } = pictures;
  const { context, page, console } = await fresh({ prepare: pictures.prepare });
  try {
    await openDevice(page);
    await page.setViewport({ width: OPENED.width * 2, height: OPENED.height * 2, deviceScaleFactor: 1 });
    const deadline = Date.now() + WAIT.timeout;
    while (held.length < 2 && Date.now() < deadline) await new Promise((done) => setTimeout(done, 20));
    assert.equal(held.length, 2, 'the 2x sheets asked for');
    await page.setViewport({ width: OPENED.width, height: OPENED.height, deviceScaleFactor: 1 });
    await drawn(page);
    const late = await pictures.release();
    // Once the browser has them decoded, whatever the page does with them is drawn.
    await page.evaluate((urls) => Promise.all(urls.map((url) => {
      const image = new Image();
      image.src = url;
      return image.decode();
    })), late.map((request) => request.url()));
    await drawn(page);
    assertSame(await compareCanvas(page, join(REFERENCE, 'opened@1x.png')), 'the opened device after the late pictures');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// The share of each line along a drawn button's edges (two pixels either
// side) that is a one-pixel dark line: a seam where a stretched picture let
// the window's colour or a neighbour on its sheet through. The artwork's own
// rims come to a quarter at most; a seam runs along most of the edge.
function worstSeam(buttons) {
  const canvas = document.getElementById('device');
  const scale = Math.min(canvas.width / 766, canvas.height / 416);
  const [ox, oy] = [(canvas.width - 766 * scale) / 2, (canvas.height - 416 * scale) / 2];
  const worst = {};
  for (const [name, b] of Object.entries(buttons)) {
    const [left, top] = [Math.floor(ox + b.x * scale) - 4, Math.floor(oy + b.y * scale) - 4];
    const d = canvas.getContext('2d').getImageData(left, top, Math.ceil(ox + (b.x + b.width) * scale) + 4 - left,
      Math.ceil(oy + (b.y + b.height) * scale) + 4 - top);
    const at = (x, y) => { const i = (y * d.width + x) * 4; return d.data[i] * 0.3 + d.data[i + 1] * 0.59 + d.data[i + 2] * 0.11; };
    const share = (length, dip) => { let n = 0; for (let i = 4; i < length - 4; i += 1) n += dip(i) ? 1 : 0; return n / (length - 8); };
    const edges = (size) => [2, 3, 4, 5, 6, size - 7, size - 6, size - 5, size - 4, size - 3];
    worst[name] = Math.max(
      ...edges(d.height).map((y) => share(d.width, (x) => at(x, y) < Math.min(at(x, y - 1), at(x, y + 1)) - 8)),
      ...edges(d.width).map((x) => share(d.height, (y) => at(x, y) < Math.min(at(x - 1, y), at(x + 1, y)) - 8)));
  }
  return worst;
}

// Screens where the device is drawn between two picture scales.
const FRACTIONAL = [
  { what: '1366 x 768, ratio 1', width: 1366, height: 768, ratio: 1 },
  { what: '1280 x 720, ratio 1', width: 1280, height: 720, ratio: 1 },
  { what: '1920 x 1080, ratio 1', width: 1920, height: 1080, ratio: 1 },
  { what: 'a phone in landscape (844 x 390, ratio 3)', width: 844, height: 390, ratio: 3 },
];
for (const setup of FRACTIONAL) {
  test(`at ${setup.what} the drawn buttons sit on the case without a seam`, async () => {
    const { context, page, console } = await fresh(setup);
    try {
      await openDevice(page);
      // Drawn once the pictures of the scale above are there: every one at once.
      await page.waitForFunction(() => {
        const canvas = document.getElementById('device');
        const [r, g, b] = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        return `${r},${g},${b}` !== '69,61,68';
      }, WAIT);
      const worst = await page.evaluate(worstSeam, BUTTONS);
      for (const [name, share] of Object.entries(worst)) assert.ok(share < 0.5, `a seam along ${name}: ${JSON.stringify(worst)}`);
      assert.deepEqual(console.unexpected(), []);
    } finally {
      await context.close();
    }
  });
}
