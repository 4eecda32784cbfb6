// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core (the same device as the desktop's, in
// WebAssembly), the pictures, the sounds and the scores; then feeds the
// device its events and its clock, draws what it shows and plays what it
// plays. Every rule of the game is the core's.
import { Menu, say, showAbout, showTextFile } from './dialogs.js';
import { keyName, Pads } from './input.js';
import { ScoreKeeper } from './scores.js';
import { PageSound } from './sound.js';
import { DeviceView } from './view.js';

const splash = document.getElementById('splash');
const playButton = document.getElementById('play');
const canvas = document.getElementById('device');
const volumeInput = document.getElementById('volume');
const VOLUME_KEY = 'kestrune.volume';
const LONG_PRESS_MS = 550;

let sound = null;
let core = null;
let view = null;
let scores = null;
let session = null;
let alarm = 0;
let frame = 0;
// The core, the pictures' index, the scores and the sounds load at the
// player's first move (a pointer over the page, a touch, a key) rather than
// with the page: the splash is there at once and the page stays responsive
// while it is read, and a visit that never plays loads none of it.
let ready = null;
function loaded() {
  if (!ready) {
    ready = load();
      }
  return ready;
}
for (const type of ['pointerover', 'pointerdown', 'keydown']) {
  addEventListener(type, loaded, { once: true, passive: true });
}

async function load() {
  // Made with the rest, at the player's first move: a context made before
  // any press stays suspended until PLAY resumes it.
  sound = new PageSound();
  if (typeof WebAssembly !== 'object') {
    throw new Error('This browser cannot run WebAssembly, which the game needs: try a current Firefox, Chrome, Edge or Safari.');
  }
  const [module, index] = await Promise.all([
    import('../kestrune.mjs').then((m) => m.default()),
    fetch('pictures/items.json').then((r) => {
      if (!r.ok) throw new Error(`The list of pictures could not be loaded (HTTP ${r.status}).`);
      return r.json();
    }),
  ]);
  core = module;
  view = new DeviceView(canvas, index, say);
  scores = new ScoreKeeper(core, say);
  if (sound.unavailable) say('This browser plays no sound: the game goes on silent.', 'error');
  await Promise.all([scores.open(), sound.load(core.soundFiles())]);
}

function volume() {
  let stored = null;
  try { stored = localStorage.getItem(VOLUME_KEY); } catch { /* no storage: the default */ }
  const v = Number.parseInt(stored ?? '100', 10);
  return Number.isFinite(v) ? Math.max(0, Math.min(100, v)) : 100;
}

// What the device asks of the page.
const page = {
  openSound: (slot, path) => sound.open(slot, path),
  closeSound: (slot) => sound.close(slot),
  playSound: (slot) => sound.play(slot),
  stopSound: (slot) => sound.stop(slot),
  pauseSounds: () => sound.pauseAll(),
  resumeSounds: () => sound.resumeAll(),
  setVolume: (percent) => sound.setVolume(percent),
  soundUnavailable: () => sound.unavailable,
  keepBest: (name, value) => scores.keepBest(name, value),
  resetBests: () => scores.resetBests(),
  showError: (text) => say(text, 'error'),
};

// One event on the device, on the page's clock; then the alarm for the next
// deadline, and a frame if anything drawn changed.
function run(event) {
  if (!session) return;
  arm(event(session, performance.now()));
  const changed = session.takeChanged();
  if (changed.length) requestDraw(changed);
}

function arm(deadline) {
  clearTimeout(alarm);
  alarm = 0;
  if (deadline < 0) return;
  alarm = setTimeout(() => run((s, now) => s.alarm(now)), Math.max(0, Math.ceil(deadline - performance.now())));
}

// The canvas area to draw again at the next frame: the union of what changed
// (left, top, width, height in canvas pixels), or everything.
const EVERYTHING = [0, 0, 1 << 24, 1 << 24];
let dirty = null;
function requestDraw(area = EVERYTHING) {
  if (!dirty) {
    dirty = [...area];
  } else {
    const right = Math.max(dirty[0] + dirty[2], area[0] + area[2]);
    const bottom = Math.max(dirty[1] + dirty[3], area[1] + area[3]);
    dirty[0] = Math.min(dirty[0], area[0]);
    dirty[1] = Math.min(dirty[1], area[1]);
    dirty[2] = right - dirty[0];
    dirty[3] = bottom - dirty[1];
  }
  if (!frame) frame = requestAnimationFrame(() => {
    frame = 0;
    const area = dirty;
    dirty = null;
    if (session) view.draw(session.drawList(...area), session.scale(), area);
  });
}

function layOut() {
  if (!session) return;
  const { width, height, ratio } = view.fit();
  session.setView(width, height, ratio);
  view.use(session.scale()).then(() => requestDraw());
  requestDraw();
}

async function play() {
  sound?.unlock();
  playButton.disabled = true;
  try {
    await loaded();
  } catch (error) {
    say(error.message, 'error');
    playButton.disabled = false;
    return;
  }
  sound.unlock();
  splash.hidden = true;
  canvas.hidden = false;
  const started = new core.Session(page, scores.text, performance.now());
  session = started;
  session.setVolume(volume());
  volumeInput.value = volume();
  run((s, now) => s.start(now));
  layOut();
  await view.use(session.scale());
  playButton.disabled = false;
  // Esc may have ended this device while its pictures came.
  if (session !== started) return;
  run((s, now) => s.play(now));
  requestDraw();
  canvas.focus();
  cacheForOffline();
}

// Exit: the device goes, as the desktop program ends, and the splash is back.
function exit() {
  if (!session) return;
  clearTimeout(alarm);
  sound.stopAll();
  session.delete();
  session = null;
  canvas.hidden = true;
  splash.hidden = false;
  playButton.disabled = false;
  playButton.focus();
}

async function importScores() {
  const input = document.getElementById('import-file');
  input.value = '';
  input.onchange = async () => {
    const file = input.files[0];
    if (!file || !(await scores.importFile(file))) return;
    // The device reads its bests when it starts: it starts anew with them.
    const wasPlaying = !!session;
    exit();
    if (wasPlaying) play();
  };
  input.click();
}

// Asked first: the one way to lower a best.
function resetBests() {
  const dialog = document.getElementById('reset-bests');
  dialog.returnValue = '';
  dialog.onclose = () => {
    if (dialog.returnValue === 'reset') run((s, now) => s.resetBests(now));
  };
  if (!dialog.open) dialog.showModal();
}

const commands = {
  about: showAbout,
  readme: () => showTextFile('readme.txt', "Readme.txt"),
  whatsnew: () => showTextFile('whatsnew.txt', "Whatsnew.txt"),
  manual: () => window.open('manual.html', '_blank', 'noopener'),
  exit,
  export: () => scores && scores.exportFile(),
  import: importScores,
  resetBests,
};
const menu = new Menu(commands);
const PAGE_KEYS = { F1: 'about', F2: 'readme', F3: 'whatsnew', F4: 'manual' };

// Keys: the page's own (the menu's F1 to F4, Esc), PLAY's on the splash,
// and every other key to the device, held keys and repeats as they come.
addEventListener('keydown', (event) => {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  const name = keyName(event);
  if (PAGE_KEYS[name]) {
    event.preventDefault();
    commands[PAGE_KEYS[name]]();
    return;
  }
  if (document.querySelector('dialog[open]')) return;
  if (name === 'Escape') {
    if (menu.isOpen) menu.close();
    else exit();
    return;
  }
  if (menu.isOpen) return;
  if (!session) {
    if ((name === 'Return' || name === 'Space' || name === 'Enter') && !splash.hidden && document.activeElement?.tagName !== 'A') {
      event.preventDefault();
      if (!event.repeat) playButton.click();
    }
    return;
  }
  if (name) {
    event.preventDefault();
    run((s, now) => s.key(now, name, true));
  }
});
addEventListener('keyup', (event) => {
  const name = keyName(event);
  if (session && name && !PAGE_KEYS[name]) run((s, now) => s.key(now, name, false));
});

// Pointers: mouse, pen and every finger, each by its id.
let longPress = 0;
const pointers = new Set();
canvas.addEventListener('pointerdown', (event) => {
  sound?.unlock();
  canvas.setPointerCapture(event.pointerId);
  pointers.add(event.pointerId);
  const { offsetX: x, offsetY: y } = event;
  run((s, now) => s.pointerDown(now, event.pointerId, x, y, event.button));
  // A long press where no drawn button is opens the menu on a touch screen.
  clearTimeout(longPress);
  if (event.pointerType !== 'mouse' && session && session.cursorAt(x, y) === 0) {
    longPress = setTimeout(() => {
      longPress = 0;
      endPointer(event, false);
      menu.open(event.clientX, event.clientY);
    }, LONG_PRESS_MS);
  }
});
canvas.addEventListener('pointermove', (event) => {
  if (longPress && Math.hypot(event.movementX, event.movementY) > 8) clearTimeout(longPress);
  if (!session) return;
  const { offsetX: x, offsetY: y } = event;
  if (event.pointerType === 'mouse') {
    canvas.title = session.hintAt(x, y);
    canvas.dataset.cursor = session.cursorAt(x, y);
  }
  if (pointers.has(event.pointerId)) run((s, now) => s.pointerMove(now, event.pointerId, x, y, (event.buttons & 1) !== 0));
});
function endPointer(event, released) {
  if (!pointers.delete(event.pointerId)) return;
  clearTimeout(longPress);
  const still = released ? event.buttons !== 0 : false;
  run((s, now) => s.pointerUp(now, event.pointerId, event.offsetX, event.offsetY, event.button < 0 ? 0 : event.button, still));
}
canvas.addEventListener('pointerup', (event) => endPointer(event, true));
canvas.addEventListener('pointercancel', (event) => endPointer(event, false));
canvas.addEventListener('contextmenu', (event) => {
  event.preventDefault();
  if (event.pointerType && event.pointerType !== 'mouse') return; // a long press says it
  menu.open(event.clientX, event.clientY);
});

new Pads((button, down) => run((s, now) => s.padButton(now, button, down)));

// A hidden page's timers run about once a second: the game pauses, as the
// pause key pauses it, and goes on when the page is seen again.
document.addEventListener('visibilitychange', () => {
  run((s, now) => (document.hidden ? s.hidden(now) : s.shown(now)));
});

addEventListener('resize', layOut);

volumeInput.addEventListener('input', () => {
  const v = Number(volumeInput.value);
  try { localStorage.setItem(VOLUME_KEY, String(v)); } catch { /* kept for this page only */ }
  if (session) session.setVolume(v);
});

// What the device shows and the scores the page holds, in words: for the
// page's tests, and for whoever wants to look. Each is null until there is
// one: the scores until the stored ones have been read.
window.kestrune = Object.freeze({
  screen: () => (session ? session.screenText() : null),
  scores: () => (loaded(), scores?.opened ? scores.text : null),
  keepBest: (name, value) => scores && scores.keepBest(name, value),
});

playButton.addEventListener('click', play);
playButton.focus();

// The site plays offline once seen: the worker keeps every file, and the
// pictures of this screen once the page has them.
function cacheForOffline() {
  if (!('serviceWorker' in navigator) || !view) return;
  navigator.serviceWorker.ready.then((registration) => {
    // This screen's own: the device's at the scale it is drawn at once shown,
    // the splash picture the page chose, the author's photograph for its ratio.
    const ratio = Math.min(3, Math.max(1, Math.ceil((window.devicePixelRatio || 1) - 0.01)));
    const files = [...(session ? view.files(session.scale()) : []),
      document.getElementById('splash-picture').currentSrc, `pictures/author@${ratio}x.jpg`].filter(Boolean);
    registration.active?.postMessage({ cache: files.map((f) => new URL(f, location.href).href) });
  });
}
if ('serviceWorker' in navigator) {
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').then(cacheForOffline, (error) => {
      say(`The game cannot be kept for playing offline here (${error.message}).`, 'error');
    });
  });
}
