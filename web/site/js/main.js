// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the core (the same device as the desktop's, in
// WebAssembly), the pictures, the sounds and the scores; then feeds the
// device its events and its clock, draws what it shows and plays what it
// plays. Every rule of the game is the core's.
import { Menu, say, showAbout, showTextFile } from './dialogs.js';
import { keyName, Pads } from './input.js';
import { KeysDialog } from './keys.js';
import { ScoreKeeper } from './scores.js';
import { PageSound } from './sound.js';
import { DeviceView } from './view.js';

const splash = document.getElementById('splash');
const playButton = document.getElementById('play');
const canvas = document.getElementById('device');
const volumeInput = document.getElementById('volume');
const LONG_PRESS_MS = 550;

let sound = null;
let core = null;
let view = null;
let scores = null;
// The keys the player chose (the core's Keys), kept in the page's storage.
let keys = null;
let session = null;
let alarm = 0;
// The page's own settings (Volume, Muted): their storage keys, defaults and
// ranges, the core's.
let own = null;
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
    import('../kestrune.mjs').then((m) => m.default()).catch(() => {
      throw new Error('The game could not be started: a file of it arrived damaged or cut short. Reload the page to fetch it again.');
    }),
    fetch('pictures/items.json').then((r) => {
      if (!r.ok) throw new Error(`The list of pictures could not be loaded (HTTP ${r.status}).`);
      return r.json();
    }),
  ]);
  core = module;
  own = core.pageSettings();
  view = new DeviceView(canvas, index, say);
  scores = new ScoreKeeper(core, say);
  keys = new core.Keys(setting(core.Keys.storageKey()) ?? '');
  new Pads(core, (button, down) => {
    if (down && keysDialog.button(button)) return;
    run((s, now) => s.padButton(now, button, down));
  });
  if (sound.unavailable) say('This browser plays no sound: the game goes on silent.', 'error');
  await Promise.all([scores.open(), sound.load(core.soundFiles())]);
}

// The page's own settings, kept across visits where storage allows.
function setting(key) {
  try { return localStorage.getItem(key); } catch { return null; /* no storage: the default */ }
}
function keepSetting(key, value) {
  try { localStorage.setItem(key, String(value)); } catch { /* kept for this page only */ }
}

function volume() {
  const { key, byDefault, min, max } = own.Volume;
  const v = Number.parseInt(setting(key) ?? String(byDefault), 10);
  return Number.isFinite(v) ? Math.max(min, Math.min(max, v)) : byDefault;
}

function muted() {
  const kept = setting(own.Muted.key);
  return kept === null ? own.Muted.byDefault : kept === 'true';
}

// What the device asks of the page: to be its sound backend, to hold the
// scores, to say what failed.
const page = {
  open: (slot, path) => sound.open(slot, path),
  close: (slot) => sound.close(slot),
  play: (slot) => sound.play(slot),
  stop: (slot) => sound.stop(slot),
  pauseAll: () => sound.pauseAll(),
  resumeAll: () => sound.resumeAll(),
  setVolume: (percent) => sound.setVolume(percent),
  deviceUnavailable: () => sound.unavailable,
  scores: () => scores.text,
  keepBest: (name, value) => scores.keepBest(name, value),
  resetBests: () => scores.resetBests(),
  showError: (text) => say(text, 'error'),
  // A command key, by its name in the core's table of keys: run once the
  // core's call has returned, for Exit ends the session that calls.
  command: (name) => queueMicrotask(() => commands[name]?.()),
  // The mute, by its key or the menu, is kept as the volume is.
  mutedChanged: (on) => keepSetting(own.Muted.key, on),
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
  const started = new core.Session(page, performance.now());
  session = started;
  session.setVolume(volume());
  session.setMuted(muted());
  session.useKeys(keys);
  describeKeys();
  volumeInput.min = own.Volume.min;
  volumeInput.max = own.Volume.max;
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

// A game in progress waits while the file is chosen, and goes on after.
async function importScores() {
  const input = document.getElementById('import-file');
  input.value = '';
  run((s, now) => s.pickerUp(now, true));
  const chosen = async () => {
    const file = input.files[0];
    if (file && (await scores.importFile(file))) run((s, now) => s.takeScores(now));
    run((s, now) => s.pickerUp(now, false));
  };
  input.onchange = chosen;
  input.oncancel = chosen;
  input.click();
}

// Full screen, the device as large as the screen holds, on its side on a
// phone held upright: its buttons as large as a finger needs.
async function fullScreen() {
  if (document.fullscreenElement) {
    await document.exitFullscreen();
    return;
  }
  try {
    await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
  } catch (error) {
    say(`Full screen is not available here (${error.message}).`, 'error');
    return;
  }
  // Only phones and tablets turn; a desktop browser refuses, and stays as it is.
  screen.orientation?.lock?.('landscape').catch(() => {});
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

// The menu's commands; the first five by their names in the core's table of keys.
const commands = {
  About: showAbout,
  Readme: () => showTextFile('readme.txt', "Readme.txt"),
  Whatsnew: () => showTextFile('whatsnew.txt', "Whatsnew.txt"),
  Manual: () => window.open('manual.html', '_blank', 'noopener'),
  Exit: () => (menu.isOpen ? menu.close() : exit()),
  export: () => scores && scores.exportFile(),
  import: importScores,
  fullScreen,
  keys: () => loaded().then(() => keysDialog.open()),
  pause: () => run((s, now) => s.togglePause(now)),
  mute: () => run((s, now) => s.toggleMute(now)),
  resetBests,
};
// The menu shows the states it switches, and a game waits while it is up.
function menuShown(up) {
  run((s, now) => s.menuUp(now, up));
  if (!up || !session) return;
  const item = (command) => document.querySelector(`#menu [data-command=${command}]`);
  item('fullScreen').setAttribute('aria-checked', String(!!document.fullscreenElement));
  item('fullScreen').disabled = !document.fullscreenEnabled;
  item('pause').setAttribute('aria-checked', String(session.pausedByPlayer()));
  item('pause').disabled = !session.pausable();
  item('mute').setAttribute('aria-checked', String(session.muted()));
  // Their keys as bound now, as the desktop's menu shows them.
  for (const row of keys.rows()) {
    const kbd = item(row.name.toLowerCase())?.querySelector('kbd');
    if (kbd && (row.name === 'Pause' || row.name === 'Mute')) kbd.textContent = row.keys;
  }
}
const menu = new Menu(commands, menuShown);
// A game waits while the keys are changed, as while the menu is up.
const keysDialog = new KeysDialog(() => keys, () => {
  keepSetting(core.Keys.storageKey(), keys.text());
  session?.useKeys(keys);
  describeKeys();
}, (up) => run((s, now) => s.menuUp(now, up)));
// The menu's own keys (the core's table, written into the menu's items):
// they work over the menu and the splash too, where no device takes keys.
const menuKeyCommand = (name) => name && document.querySelector(`#menu [data-keys="${name}"]`)?.dataset.command;

// The device's keys as bound now, for whoever cannot see the case.
function describeKeys() {
  const bound = keys.rows().filter((row) => row.keys).map((row) => `${row.keys}: ${row.what}`);
  canvas.setAttribute('aria-label', `The device. ${bound.join('; ')}. Right-click, a long press, Shift+F10 or the menu key opens the menu.`);
}

// PLAY's keys on the splash: the player's once the core is here, till then the defaults.
const isPlayKey = (name) => !!name && (keys ? keys.actionOfKey(name) === 'Play'
  : playButton.dataset.keys.split(', ').includes(name));

// Keys: the menu's, PLAY's on the splash, and every other key to the device,
// held keys and repeats as they come; what a key does is the core's.
addEventListener('keydown', (event) => {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  const name = keyName(event);
  const own = menuKeyCommand(name);
  if (own && own !== 'Exit') {
    event.preventDefault();
    commands[own]();
    return;
  }
  if (document.querySelector('dialog[open]')) return;
  if (own && (menu.isOpen || !session)) {
    commands[own]();
    return;
  }
  if (menu.isOpen) return;
  // The keyboard's way to the menu, where the browser gives none.
  if (session && ((name === 'F10' && event.shiftKey) || event.key === 'ContextMenu')) {
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    menu.open(box.left + box.width / 2, box.top + box.height / 2);
    return;
  }
  if (!session) {
    if (isPlayKey(name) && !splash.hidden && document.activeElement?.tagName !== 'A') {
      event.preventDefault();
      if (!event.repeat) playButton.click();
    }
    return;
  }
  if (name) {
    // Every key reaches the device; the browser keeps those it has no use
    // for: Tab moves on, Shift+F10 opens the menu.
    if (session.works(name)) event.preventDefault();
    run((s, now) => s.key(now, name, true, event.repeat));
  }
});
addEventListener('keyup', (event) => {
  const name = keyName(event);
  if (session && name) run((s, now) => s.key(now, name, false, false));
});

// A cursor kind of the core's by its name there ("Arrow", "Hand", "Help").
const cursorName = (kind) => Object.keys(core.Cursor).find((name) => core.Cursor[name].value === kind);

// Pointers: mouse, pen and every finger, each by its id.
let longPress = 0;
const pointers = new Set();
canvas.addEventListener('pointerdown', (event) => {
  sound?.unlock();
  canvas.setPointerCapture(event.pointerId);
  pointers.add(event.pointerId);
  const { offsetX: x, offsetY: y } = event;
  // Asked before the press: a drawn button held down shows the case under it.
  const offButtons = session && session.cursorAt(x, y) === core.Cursor.Arrow.value;
  run((s, now) => s.pointerDown(now, event.pointerId, x, y, event.button, event.pointerType === 'touch'));
  // A long press where no drawn button is opens the menu on a touch screen.
  clearTimeout(longPress);
  if (event.pointerType !== 'mouse' && offButtons) {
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
    canvas.dataset.cursor = cursorName(session.cursorAt(x, y));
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
// A right click on the device, or the keyboard's menu key or Shift+F10
// wherever the focus is while the device is on.
addEventListener('contextmenu', (event) => {
  if (!session || event.target.closest?.('#menu, dialog')) return;
  event.preventDefault();
  if (event.pointerType && event.pointerType !== 'mouse') return; // a long press says it
  menu.open(event.clientX, event.clientY);
});

// A hidden page's timers run about once a second: the game pauses, as the
// pause key pauses it, and goes on when the page is seen again.
document.addEventListener('visibilitychange', () => {
  run((s, now) => (document.hidden ? s.hidden(now) : s.shown(now)));
});

addEventListener('resize', layOut);

volumeInput.addEventListener('input', () => {
  const v = Number(volumeInput.value);
  keepSetting(own.Volume.key, v);
  if (session) session.setVolume(v);
});

// What the device shows and the scores the page holds, in words: for the
// page's tests, and for whoever wants to look. Each is null until there is
// one: the scores until the stored ones have been read.
window.kestrune = Object.freeze({
  screen: () => (session ? session.screenText() : null),
  paused: () => (session ? session.paused() : null),
  muted: () => (session ? session.muted() : null),
  scores: () => (loaded(), scores?.opened ? scores.text : null),
  keepBest: (name, value) => scores && scores.keepBest(name, value),
});

playButton.addEventListener('click', play);
playButton.focus();

// The site plays offline once seen: the worker keeps every file, and once
// the device is drawn, the pictures a change of size or orientation on this
// screen can need (this size's first), and the splash's and the author's of
// every ratio.
function cacheForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.ready.then((registration) => {
    const files = !view || !session ? [] : [...view.filesForScreen(session.scale()),
      ...[1, 2, 3].flatMap((r) => [`pictures/splash@${r}x.jpg`, `pictures/author@${r}x.jpg`])];
    registration.active?.postMessage({ cache: files.map((f) => new URL(f, location.href).href) });
  });
}
const notKept = new Set();
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.addEventListener('message', (event) => {
    const files = (event.data?.notKept ?? []).filter((f) => !notKept.has(f));
    files.forEach((f) => notKept.add(f));
    if (files.length) say(`Not kept for playing offline: ${files.join(', ')}. The game plays while the site can be reached.`, 'error');
  });
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').then(cacheForOffline, (error) => {
      say(`The game cannot be kept for playing offline here (${error.message}).`, 'error');
    });
  });
}
