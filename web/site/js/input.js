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

// Polls the pads once a frame while one is connected, and only then, and
// tells each change of a button held: the core merges every pad's buttons,
// and its stick as the d-pad, by the desktop's rule.
export class Pads {
  constructor(core, onButton) {
    this.keys = new core.Pads();
    this.onButton = onButton;
    this.frame = 0;
    addEventListener('gamepadconnected', () => this.poll());
    addEventListener('gamepaddisconnected', (event) => {
      this.keys.remove(event.gamepad.index);
      this.tell();
    });
    // A pad connected before the core came is polled at once.
    this.poll();
  }

  pads() {
    return navigator.getGamepads ? [...navigator.getGamepads()].filter((p) => p && p.connected) : [];
  }

  poll() {
    if (this.frame) return;
    const step = () => {
      this.frame = 0;
      const pads = this.pads();
      for (const pad of pads) {
        const pressed = [];
        pad.buttons.forEach((b, i) => { if (b.pressed) pressed.push(i); });
        this.keys.read(pad.index, pressed, pad.axes[0] || 0);
      }
      this.tell();
      if (pads.length) this.frame = requestAnimationFrame(step);
    };
    step();
  }

  tell() {
    const changes = this.keys.changes();
    for (let i = 0; i < changes.length; i += 2) this.onButton(changes[i], changes[i + 1]);
  }
}
