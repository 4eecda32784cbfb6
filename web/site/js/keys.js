// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Keys...: every action the player may bind with what works it
// now; choose one, press a key or a pad button, see at once why it cannot
// have it, keep it or cancel; or restore the defaults. Whether an input may
// be kept, and what is kept, are the core's (its Keys); the page keeps the
// text it is given and reads it at the next visit.
import { keyName } from './input.js';

export class KeysDialog {
  // `keys()`: the core's Keys, which holds the dialog's course (which action
  // awaits its input, what was pressed, the status line); `kept()`: after
  // each change, to use and keep it; `shown(up)`: the dialog came or went.
  constructor(keys, kept, shown) {
    this.keys = keys;
    this.kept = kept;
    this.shown = shown;
    this.element = document.getElementById('keys');
    this.status = document.getElementById('keys-status');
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
      if (!this.keys().listeningTo()) return;
      event.stopPropagation();
      if (event.key === 'Tab') return;
      event.preventDefault();
      if (event.repeat || ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph'].includes(event.key)) return;
      this.keys().answerKey(keyName(event) ?? '');
      this.show();
    });
    // Esc cancels the wait first, then closes.
    this.element.addEventListener('cancel', (event) => {
      if (!this.keys().escape()) return;
      event.preventDefault();
      this.show();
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
    if (!this.element.open || !this.keys().answerButton(index)) return false;
    this.show();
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
    if (!this.keys().listen(action)) return;
    this.show();
    this.element.focus();
  }

  keep() {
    if (!this.keys().keep()) return;
    this.kept();
    this.fill();
    this.show();
  }

  cancel() {
    this.keys().cancel();
    this.show();
  }

  restoreDefaults() {
    this.keys().restoreDefaults();
    this.kept();
    this.fill();
    this.show();
  }

  show() {
    const keys = this.keys();
    const action = keys.listeningTo();
    for (const tr of this.element.querySelectorAll('tbody tr')) {
      tr.setAttribute('aria-current', String(tr.dataset.name === action));
    }
    const button = (name) => this.element.querySelector(`[data-do=${name}]`);
    button('keep').disabled = !keys.canKeep();
    button('cancel').disabled = !keys.canCancel();
    this.status.textContent = keys.status();
    this.status.dataset.kind = keys.refused() ? 'refused' : '';
  }
}
