// SPDX-License-Identifier: GPL-3.0-or-later
// The high scores in the browser, kept as the desktop keeps them in its file:
// the registry-export text, in IndexedDB, one copy for every tab of the site.
// The page's own copy is held here alone: the core's store reads it, and
// hands each new best to keepBest.
// A best is merged in one read-write transaction, which the browser runs one
// at a time across tabs, and the core's rule merges it: a best is never
// lowered, whatever another tab stored meanwhile.
const DATABASE = 'kestrune';
const STORE = 'scores';
const KEY = 'Kestrune.reg';
const PENDING = 'kestrune.pending-best';
const OPEN_TIMEOUT_MS = 8000;

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function openDatabase() {
  if (!('indexedDB' in self)) return Promise.reject(new Error('this browser has no storage for pages'));
  const r = indexedDB.open(DATABASE, 1);
  r.onupgradeneeded = () => r.result.createObjectStore(STORE);
  // A storage that never answers would hold PLAY back for ever: after a
  // while the scores are the page's alone, and a late answer is closed.
  return new Promise((resolve, reject) => {
    const waited = setTimeout(() => {
      r.onsuccess = () => r.result.close();
      reject(new Error('the browser\u2019s storage does not answer'));
    }, OPEN_TIMEOUT_MS);
    request(r).then(resolve, reject).finally(() => clearTimeout(waited));
  });
}

export class ScoreKeeper {
  constructor(core, say) {
    this.core = core;
    this.say = say;
    this.db = null;
    this.text = '';
    this.opened = false; // the stored text has been read, or found refused
  }

  // The stored text, or none: without storage (a private window, storage
  // refused) the scores last as long as the page.
  async open() {
    try {
      this.db = await openDatabase();
      this.text = (await this.stored()) || '';
      await this.takePending();
    } catch (error) {
      this.db = null;
      this.say(`High scores cannot be stored in this browser (${error.message || error.name}): they are kept only until the page is closed.`, 'error');
    }
    this.opened = true;
    return this.text;
  }

  async stored() {
    if (!this.db) return this.text;
    const tx = this.db.transaction(STORE, 'readonly');
    return request(tx.objectStore(STORE).get(KEY));
  }

  // Changes the stored text in one transaction; resolves once it is written.
  update(change) {
    return new Promise((resolve, reject) => {
      const tx = this.db.transaction(STORE, 'readwrite');
      const store = tx.objectStore(STORE);
      let written;
      store.get(KEY).onsuccess = (event) => {
        written = change(event.target.result || '');
        store.put(written, KEY);
      };
      tx.oncomplete = () => resolve(written);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error || new Error('the write was cancelled'));
    });
  }

  // A best written last is also kept where it survives the page closing at
  // once: the transaction of a page that goes may never end. Each best has a
  // key of its own, named by the best itself, so that no tab's replaces
  // another's; the next page raises the stored bests by each, as an import
  // would (raising is never wrong), and takes the key away once stored. A
  // key's text depends on its name alone: taking it away after its best is
  // stored loses nothing, whatever another tab did meanwhile.
  remember(name, value, merge) {
    const pending = { key: `${PENDING} ${name}=${value}`, text: merge('') };
    try { localStorage.setItem(pending.key, pending.text); } catch { return null; }
    return pending;
  }

  static pendingKeys() {
    try {
      return Object.keys(localStorage).filter((key) => key.startsWith(PENDING));
    } catch { return []; }
  }

  static forget(key, text) {
    try {
      if (localStorage.getItem(key) === text) localStorage.removeItem(key);
    } catch { /* taken again next time: harmless */ }
  }

  async takePending() {
    const taken = [];
    for (const key of ScoreKeeper.pendingKeys()) {
      let text = null;
      try { text = localStorage.getItem(key); } catch { /* gone meanwhile */ }
      if (text) taken.push([key, text]);
    }
    if (!taken.length) return;
    const files = taken.map(([, text]) => new TextEncoder().encode(text));
    const raise = (held) => files.reduce((t, bytes) => this.core.readScoresFile(t, bytes).text ?? t, held);
    this.text = raise(this.text);
    await this.update(raise);
    for (const [key, text] of taken) ScoreKeeper.forget(key, text);
  }

  // The core's store calls this with each new best, and reads the page's
  // copy back; one merge, the core's, makes every copy. Resolves once the
  // best is stored, or its failure said.
  keepBest(name, value) {
    const merge = (text) => this.core.keepBest(text, name, value);
    this.text = merge(this.text);
    if (!this.db) return Promise.resolve();
    const pending = this.remember(name, value, merge);
    return this.update(merge).then(() => {
      if (pending) ScoreKeeper.forget(pending.key, pending.text);
    }, (error) => {
      const full = error && error.name === 'QuotaExceededError';
      this.say(`The best score ${value} could not be stored${full ? ': the browser\u2019s storage is full' : ` (${error && error.message})`}. It is kept until the page is closed.`, 'error');
    });
  }

  // The player's reset, the one way to lower a best: every copy holds 0,
  // and no best still pending raises them again. Resolves once stored, or
  // its failure said.
  resetBests() {
    this.text = this.core.resetBests(this.text);
    if (!this.db) {
      this.say('The high scores are reset to 0 for this page.');
      return Promise.resolve();
    }
    for (const key of ScoreKeeper.pendingKeys()) {
      try { localStorage.removeItem(key); } catch { /* none to take */ }
    }
    return this.update((stored) => this.core.resetBests(stored)).then(() => {
      this.say('The high scores are reset to 0.');
    }, (error) => {
      this.say(`The high scores could not be reset in this browser\u2019s storage (${error && error.message}). They are 0 until the page is closed.`, 'error');
    });
  }

  // The desktop's file, to save.
  async exportFile() {
    let text = this.text;
    try {
      text = (await this.stored()) || this.text;
    } catch { /* the page's own copy */ }
    const blob = new Blob([this.core.scoresFile(text)], { type: 'text/plain' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'Kestrune.reg';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // A file the desktop (or another browser) saved: its bests raise ours.
  // Resolves true when it was taken; a file without bests changes nothing.
  async importFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const checked = this.core.readScoresFile(this.text, bytes);
    if (checked.refused) {
      this.say(`${file.name}: ${checked.refused}.`, 'error');
      return false;
    }
    this.text = checked.text;
    if (this.db) {
      try {
        await this.update((stored) => this.core.readScoresFile(stored, bytes).text);
      } catch (error) {
        this.say(`The high scores of ${file.name} could not be stored (${error.message}). They are kept until the page is closed.`, 'error');
      }
    }
    this.say(`High scores read from ${file.name}.`);
    return true;
  }
}
