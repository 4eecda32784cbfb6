// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Keys...: every action the player may bind with what works it
// now; choose one, press a key or a pad button, see at once why it cannot
// have it, keep it or cancel; or restore the defaults. Whether an input may
// be kept, and what is kept, are the core's (its Keys); the page keeps the
// text it is given and reads it at the next visit.
import { keyName } from './input.js';

export class KeysDialog {
  // `keys()`: the core's Keys; `buttonName(index)`: a pad button's name;
  // `kept()`: after each change, to use and keep it; `shown(up)`: the
  // dialog came or went.
  constructor(keys, buttonName, kept, shown) {
    this.keys = keys;
    this.buttonName = buttonName;
    this.kept = kept;
    this.shown = shown;
    this.element = document.getElementById('keys');
    this.status = document.getElementById('keys-status');
    this.action = null;   // awaiting its input
    this.pressed = null;  // {key} or {button}, with why it may not be kept
    this.element.addEventListener('click', (event) => {
      const row = event.target.closest('button[data-action]');
      if (row) return this.listen(row.dataset.action);
      const what = event.target.closest('button[data-do]')?.dataset.do;
      if (what === 'keep') this.keep();
      else if (what === 'cancel') this.cancel();
      else if (what === 'defaults') this.restoreDefaults();
    });
    // Keys pressed while one is awaited are the answer, not the page's.
    this.element.addEventListener('keydown', (event) => {
      if (!this.action) return;
      event.stopPropagation();
      if (event.key === 'Tab') return;
      event.preventDefault();
      if (event.repeat || ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph'].includes(event.key)) return;
      const name = keyName(event);
      if (!name) return this.say(`That key has no name here: press another.`, 'refused');
      this.press({ key: name, why: this.keys().whyNotKey(this.action, name) });
    });
    // Esc cancels the wait first, then closes.
    this.element.addEventListener('cancel', (event) => {
      if (!this.action) return;
      event.preventDefault();
      this.cancel();
    });
    this.element.addEventListener('close', () => {
      this.cancel();
      this.shown(false);
    });
  }

  open() {
    this.fill();
    this.cancel();
    if (!this.element.open) {
      this.shown(true);
      this.element.showModal();
    }
    this.element.querySelector('tbody button')?.focus();
  }

  // A pad's button went down: taken while an input is awaited.
  button(index) {
    if (!this.element.open || !this.action) return false;
    this.press({ button: index, why: this.keys().whyNotButton(this.action, index) });
    return true;
  }

  fill() {
    const body = this.element.querySelector('tbody');
    body.replaceChildren(...this.keys().rows().map((row) => {
      const tr = document.createElement('tr');
      const change = document.createElement('button');
      change.type = 'button';
      change.dataset.action = row.name;
      change.textContent = row.name;
      change.title = `Change the keys of ${row.name}`;
      const cells = [change, row.keys, row.buttons, row.what].map((content) => {
        const td = document.createElement('td');
        td.append(content);
        return td;
      });
      tr.dataset.name = row.name;
      tr.append(...cells);
      return tr;
    }));
  }

  listen(action) {
    this.action = action;
    this.pressed = null;
    this.show();
    this.element.focus();
  }

  press(pressed) {
    this.pressed = pressed;
    this.show();
  }

  keep() {
    const { action, pressed } = this;
    if (!action || !pressed || pressed.why) return;
    const why = 'key' in pressed ? this.keys().keepKey(action, pressed.key) : this.keys().keepButton(action, pressed.button);
    if (why) return this.press({ ...pressed, why });
    this.kept();
    this.fill();
    this.cancel();
  }

  cancel() {
    this.action = null;
    this.pressed = null;
    this.show();
  }

  restoreDefaults() {
    this.cancel();
    this.keys().restoreDefaults();
    this.kept();
    this.fill();
  }

  show() {
    for (const tr of this.element.querySelectorAll('tbody tr')) {
      tr.setAttribute('aria-current', String(tr.dataset.name === this.action));
    }
    const button = (name) => this.element.querySelector(`[data-do=${name}]`);
    button('keep').disabled = !this.pressed || !!this.pressed.why;
    button('cancel').disabled = !this.action;
    if (!this.action) return this.say('Choose a key to change, then press its new key or pad button.');
    const { pressed } = this;
    const input = !pressed ? '' : 'key' in pressed ? pressed.key : `pad ${this.buttonName(pressed.button)}`;
    this.say(this.keys().status(this.action, input, pressed?.why ?? ''), pressed?.why ? 'refused' : '');
  }

  say(text, kind = '') {
    this.status.textContent = text;
    this.status.dataset.kind = kind;
  }
}
