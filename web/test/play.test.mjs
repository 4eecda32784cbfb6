// SPDX-License-Identifier: GPL-3.0-or-later
// A game played as a player plays it: by keys, by touch with several fingers,
// by a pad; and a hidden page pausing the game until it is seen again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  BUTTONS, WAIT, canvasPixels, centre, drawn, lit, openDevice, openSite, screen, waitForScreen, useSiteAndBrowser,
} from './support.mjs';

const shared = useSiteAndBrowser();

async function fresh(options) {
  const context = await shared.browser.createBrowserContext();
  const opened = await openSite(context, shared.site.url, options);
  await openDevice(opened.page);
  return { context, ...opened };
}

// The hulls lit: Game A starts with its boats at 1 and 4 and moves both.
const boats = (text) => [...text.matchAll(/\bIm_Boat(\d)\b/g)].map((m) => Number(m[1])).join(',');
// GAME A held shows the mode and the best alone; let go, the game starts
// with its boats.
const playingA = (text) => lit(text, 'Im_GameA') && !lit(text, 'Im_GameB') && boats(text) !== '';
const showingBestA = (text) => /^Im_GameA digits=_*\d+$/.test(text);

// A drawn button is pressed when its picture is no longer drawn as it was.
async function pressedLook(page, button, released) {
  await page.waitForFunction(async (r, released, want) => {
    await new Promise((done) => requestAnimationFrame(() => done()));
    const data = document.getElementById('device').getContext('2d').getImageData(r.x, r.y, r.width, r.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 1) hash = (Math.imul(hash, 31) + data[i]) | 0;
    return (`${r.width}x${r.height}:${hash}` === released) === want;
  }, WAIT, BUTTONS[button], released, false);
}
async function releasedLook(page, button, released) {
  await page.waitForFunction(async (r, released) => {
    await new Promise((done) => requestAnimationFrame(() => done()));
    const data = document.getElementById('device').getContext('2d').getImageData(r.x, r.y, r.width, r.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 1) hash = (Math.imul(hash, 31) + data[i]) | 0;
    return `${r.width}x${r.height}:${hash}` === released;
  }, WAIT, BUTTONS[button], released);
}

test('a game by keys: A starts Game A, the arrows move the boats, a held key holds its button and its repeats do nothing', async () => {
  const { context, page, console } = await fresh();
  try {
    const releasedA = await canvasPixels(page, BUTTONS.GameA);
    const releasedRight = await canvasPixels(page, BUTTONS.Right);
    await page.keyboard.down('KeyA');
    await pressedLook(page, 'GameA', releasedA);
    await waitForScreen(page, showingBestA, 'the best while GAME A is held');
    await page.keyboard.up('KeyA');
    await releasedLook(page, 'GameA', releasedA);
    let text = await waitForScreen(page, playingA, 'Game A');
    assert.equal(boats(text), '1,4');

    await page.keyboard.down('ArrowRight');
    await pressedLook(page, 'Right', releasedRight);
    for (let i = 0; i < 5; i += 1) await page.keyboard.down('ArrowRight'); // the keyboard's auto-repeat
    assert.equal(await page.evaluate(() => document.activeElement.id), 'device');
    text = await waitForScreen(page, (s) => boats(s) !== '1,4', 'the boats moved');
    assert.equal(boats(text), '2,5', 'one step for one press, whatever its repeats');
    await page.keyboard.up('ArrowRight');
    await releasedLook(page, 'Right', releasedRight);
    assert.equal(boats(await screen(page)), '2,5');

    await page.keyboard.press('ArrowRight');
    await waitForScreen(page, (s) => boats(s) === '3,6', 'the boats at 3 and 6');
    await page.keyboard.press('ArrowLeft');
    await waitForScreen(page, (s) => boats(s) === '2,5', 'the boats back at 2 and 5');
    assert.ok(playingA(await screen(page)));
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// Touches through the DevTools protocol: every finger down is listed in each
// event, as a touch screen reports them; a lift names the finger lifted
// alone, the touch Chromium then ends (a move that leaves it out ends none).
function fingers(page) {
  const cdp = page.createCDPSession();
  const down = new Map();
  const send = async (type, points = [...down]) => (await cdp).send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 })),
  });
  return {
    // On a drawn button by its name, or at a point.
    async put(id, button) {
      const first = down.size === 0;
      down.set(id, typeof button === 'string' ? centre(BUTTONS[button]) : button);
      await send(first ? 'touchStart' : 'touchMove');
    },
    async lift(id) {
      const lifted = [id, down.get(id)];
      down.delete(id);
      await send('touchEnd', [lifted]);
    },
  };
}

test('a game by touch: a tap on GAME A plays, and a second finger presses its own button while the first holds GAME A', async () => {
  const { context, page, console } = await fresh({ touch: true });
  try {
    const releasedA = await canvasPixels(page, BUTTONS.GameA);
    const releasedLeft = await canvasPixels(page, BUTTONS.Left);
    const touch = fingers(page);

    await touch.put(1, 'GameA');
    await pressedLook(page, 'GameA', releasedA);
    await waitForScreen(page, showingBestA, 'the best while GAME A is held');
    await touch.put(2, 'Left');
    await pressedLook(page, 'Left', releasedLeft);
    await touch.lift(2);
    await releasedLook(page, 'Left', releasedLeft);
    assert.ok(showingBestA(await screen(page)), 'the first finger still holds GAME A');
    await pressedLook(page, 'GameA', releasedA);
    await touch.lift(1);
    await waitForScreen(page, playingA, 'Game A, started when the first finger let go');
    await releasedLook(page, 'GameA', releasedA);

    // In the game, a tap on an arrow moves the boats.
    await touch.put(3, 'Right');
    await touch.lift(3);
    await waitForScreen(page, (s) => boats(s) === '2,5', 'the boats at 2 and 5');
    assert.equal(await page.evaluate(() => window.scrollY + document.scrollingElement.scrollTop), 0, 'no scrolling');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

// One pad, whose buttons and axes the test sets, in place of the browser's.
function stubPad() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  window.testPad = {
    connect: () => dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pad })),
    disconnect() {
      pad.connected = false;
      dispatchEvent(Object.assign(new Event('gamepaddisconnected'), { gamepad: pad }));
    },
    press: (button, down) => { pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 }; },
    stick: (x) => { pad.axes[0] = x; },
  };
  navigator.getGamepads = () => [pad.connected ? pad : null, null, null, null];
}
// The stub pad's changes, each standing for a frame at least, as the page reads the pad once a frame.
const padOn = (page) => async (f, ...args) => {
  await page.evaluate((f, args) => window.testPad[f](...args), f, args);
  await drawn(page);
};

test('the cursor and a long press go by the core\'s cursor kinds: a hand on GAME A, help on an arrow, the menu only off the buttons', async () => {
  const { context, page, console } = await fresh({ touch: true });
  try {
    const blank = { x: 380, y: 30 };
    const cursors = [];
    for (const at of [centre(BUTTONS.GameA), centre(BUTTONS.Left), blank]) {
      await page.mouse.move(at.x, at.y);
      cursors.push(await page.$eval('#device', (c) => getComputedStyle(c).cursor));
    }
    assert.deepEqual(cursors, ['pointer', 'help', 'auto']);

    const touch = fingers(page);
    const menuShown = () => page.$eval('#menu', (m) => !m.hidden);
    await touch.put(1, 'GameA');
    await new Promise((done) => setTimeout(done, 1200));
    assert.equal(await menuShown(), false, 'a long press on a drawn button is the button\'s');
    await touch.lift(1);
    await touch.put(2, blank);
    await page.waitForSelector('#menu:not([hidden])', WAIT);
    await touch.lift(2);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('a pad plays by the standard layout: A starts Game A, the d-pad and the stick move the boats', async () => {
  const { context, page, console } = await fresh({ prepare: (p) => p.evaluateOnNewDocument(stubPad) });
  try {
    const pad = padOn(page);
    const releasedLeft = await canvasPixels(page, BUTTONS.Left);
    await pad('connect');
    await pad('press', 0, true);
    await waitForScreen(page, showingBestA, 'the best while A is held');
    await pad('press', 0, false);
    await waitForScreen(page, playingA, 'Game A');
    await pad('press', 15, true);
    await waitForScreen(page, (s) => boats(s) === '2,5', 'the boats at 2 and 5 by the d-pad');
    await pad('press', 15, false);
    await pad('stick', 0.9);
    await waitForScreen(page, (s) => boats(s) === '3,6', 'the boats at 3 and 6 by the stick');
    await pad('stick', 0);
    await pad('press', 14, true);
    await waitForScreen(page, (s) => boats(s) === '2,5', 'the boats back at 2 and 5');
    await pressedLook(page, 'Left', releasedLeft);
    // A pad that goes while a button is held lets it go.
    await pad('disconnect');
    await releasedLook(page, 'Left', releasedLeft);
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('the stick holds an arrow past the desktop\'s mark and lets go only well back inside it', async () => {
  const { context, page, console } = await fresh({ prepare: (p) => p.evaluateOnNewDocument(stubPad) });
  try {
    const pad = padOn(page);
    await pad('connect');
    await pad('press', 0, true);
    await pad('press', 0, false);
    await waitForScreen(page, playingA, 'Game A');
    await pad('stick', 0.9);
    await waitForScreen(page, (s) => boats(s) === '2,5', 'the boats at 2 and 5 by the stick');
    // Between the marks the stick still holds Right: pushed again, nothing moves.
    await pad('stick', 0.3);
    await pad('stick', 0.9);
    assert.equal(boats(await screen(page)), '2,5', 'the stick let go between the marks');
    // Well back it lets go; pushed just past the desktop's mark (16000 of 32767), it moves them.
    await pad('stick', 0.2);
    await pad('stick', 0.49);
    await waitForScreen(page, (s) => boats(s) === '3,6', 'the boats at 3 and 6 just past the mark');
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});

test('a hidden page pauses the game, and shown again the game goes on', async () => {
  const { context, page, console } = await fresh();
  try {
    await page.keyboard.press('KeyA');
    const start = await waitForScreen(page, playingA, 'Game A');
    await waitForScreen(page, (s) => s !== start, 'the game moving on by itself');

    // Another tab in front hides this one, as the browser hides it.
    const other = await context.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden, WAIT);
    const held = await screen(page);
    // Hidden, the page's timers still run about once a second: three seconds
    // of the browser's clock would move an unpaused game several times.
    await other.waitForFunction((until) => Date.now() > until, { timeout: 60000, polling: 100 }, Date.now() + 3000);
    assert.equal(await screen(page), held, 'nothing moves while the page is hidden');

    await page.bringToFront();
    await page.waitForFunction(() => !document.hidden, WAIT);
    await waitForScreen(page, (s) => s !== held && playingA(s), 'the game going on');
    await other.close();
    assert.deepEqual(console.unexpected(), []);
  } finally {
    await context.close();
  }
});
