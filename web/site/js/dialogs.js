// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows beside the device: its messages, the menu, the author
// window and the text files.

// A message at the foot of the page that goes by itself; an error stays
// longer. Each is also written to the console for whoever looks there.
export function say(text, kind = 'note') {
  const box = document.getElementById('messages');
  const line = document.createElement('p');
  line.textContent = text;
  line.dataset.kind = kind;
  box.append(line);
  setTimeout(() => line.remove(), kind === 'error' ? 12000 : 5000);
  (kind === 'error' ? console.warn : console.info)(`kestrune: ${text}`);
}

const ITEMS = '[role^=menuitem]:not(:disabled)';

// The device's menu. `shown(up)` is told when it comes and goes, before it
// is drawn and after it has gone.
export class Menu {
  constructor(commands, shown) {
    this.element = document.getElementById('menu');
    this.commands = commands;
    this.shown = shown;
    this.element.addEventListener('click', (event) => {
      const item = event.target.closest('[data-command]');
      if (!item) return;
      this.close();
      this.commands[item.dataset.command]();
    });
    this.element.addEventListener('keydown', (event) => {
      const items = [...this.element.querySelectorAll(ITEMS)];
      const at = items.indexOf(document.activeElement);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : -1;
        items[(at + step + items.length) % items.length].focus();
      }
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.isOpen && !this.element.contains(event.target)) this.close();
    }, true);
  }

  get isOpen() { return !this.element.hidden; }

  // At the point it was asked for, kept whole on the screen.
  open(x, y) {
    const m = this.element;
    if (!this.isOpen) this.shown(true);
    m.hidden = false;
    const width = m.offsetWidth;
    const height = m.offsetHeight;
    m.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    m.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    m.scrollTop = 0;
    m.querySelector(ITEMS).focus();
  }

  close() {
    if (!this.isOpen) return;
    this.element.hidden = true;
    document.getElementById('device').focus();
    this.shown(false);
  }
}

export function showAbout() {
  const dialog = document.getElementById('about');
  const photo = document.getElementById('author-photo');
  if (!photo.getAttribute('src')) {
    photo.srcset = 'pictures/author@1x.jpg 1x, pictures/author@2x.jpg 2x, pictures/author@3x.jpg 3x';
    photo.src = 'pictures/author@1x.jpg';
  }
  if (!dialog.open) dialog.showModal();
}

export async function showTextFile(file, title) {
  const dialog = document.getElementById('text-file');
  dialog.querySelector('h2').textContent = title;
  const pre = dialog.querySelector('pre');
  try {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    pre.textContent = await response.text();
  } catch (error) {
    say(`${file} could not be read (${error.message}).`, 'error');
    return;
  }
  if (!dialog.open) dialog.showModal();
}
