// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's inputs by the names and numbers the core's bindings know:
// keys by their portable names ("A", "Left", "Return", "Space"), pad
// buttons by the standard layout's numbers. What they do is the core's.

const NAMED = {
  ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down',
  Enter: 'Return', NumpadEnter: 'Enter', Space: 'Space', Pause: 'Pause',
  Escape: 'Escape', Tab: 'Tab', Backspace: 'Backspace',
};

export function keyName(event) {
  if (NAMED[event.code]) return NAMED[event.code];
  if (/^F([1-9]|1[0-2])$/.test(event.key)) return event.key;
  // Letters and digits by the symbol the keyboard's layout gives them.
  if (event.key.length === 1 && /[a-z0-9]/i.test(event.key)) return event.key.toUpperCase();
  const code = /^(?:Key|Digit)(\w)$/.exec(event.code);
  return code ? code[1] : null;
}

// The standard layout's d-pad buttons, which the left stick works too.
const DPAD_LEFT = 14;
const DPAD_RIGHT = 15;
const STICK = 0.5;

// Polls the pads once a frame while one is connected, and only then, and
// tells each change of a button.
export class Pads {
  constructor(onButton) {
    this.onButton = onButton;
    this.held = new Map(); // pad index: Set of buttons held
    this.frame = 0;
    addEventListener('gamepadconnected', () => this.poll());
    addEventListener('gamepaddisconnected', (event) => this.release(event.gamepad.index));
  }

  pads() {
    return navigator.getGamepads ? [...navigator.getGamepads()].filter((p) => p && p.connected) : [];
  }

  poll() {
    if (this.frame) return;
    const step = () => {
      this.frame = 0;
      const pads = this.pads();
      for (const pad of pads) this.read(pad);
      if (pads.length) this.frame = requestAnimationFrame(step);
    };
    step();
  }

  read(pad) {
    const before = this.held.get(pad.index) || new Set();
    const now = new Set();
    pad.buttons.forEach((b, i) => { if (b.pressed) now.add(i); });
    const x = pad.axes[0] || 0;
    if (x <= -STICK) now.add(DPAD_LEFT);
    if (x >= STICK) now.add(DPAD_RIGHT);
    for (const b of before) if (!now.has(b)) this.onButton(b, false);
    for (const b of now) if (!before.has(b)) this.onButton(b, true);
    this.held.set(pad.index, now);
  }

  release(index) {
    for (const b of this.held.get(index) || []) this.onButton(b, false);
    this.held.delete(index);
  }
}
