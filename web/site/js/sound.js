// SPDX-License-Identifier: GPL-3.0-or-later
// The device's sound slots on Web Audio. The core's channels decide what
// plays and when; a slot only holds a decoded file, starts it unless it is
// still playing, and stops it. Each file is fetched and decoded once.
export class PageSound {
  constructor() {
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = null;
    // A browser may have Web Audio and still refuse it to the page: silent, as without it.
    try {
      if (Context) this.context = new Context({ latencyHint: 'interactive' });
    } catch { /* no context */ }
    if (this.context) {
      this.output = this.context.createGain();
      this.output.connect(this.context.destination);
    }
    this.decoded = new Map(); // path: AudioBuffer, or the reason it failed
    this.slots = [];
    this.volume = 1;
    this.pausedAll = false;
  }

  get unavailable() { return !this.context; }

  // Every file, fetched and decoded; a file that fails keeps its reason,
  // which opening it then reports.
  async load(paths) {
    if (!this.context) return;
    await Promise.all(paths.map(async (path) => {
      try {
        const response = await fetch(path);
        if (!response.ok) throw new Error(`${response.status === 404 ? 'not found' : response.statusText} (HTTP ${response.status})`);
        const data = await response.arrayBuffer();
        this.decoded.set(path, await this.context.decodeAudioData(data));
      } catch (error) {
        this.decoded.set(path, error.name === 'EncodingError' ? 'not a sound this browser can play' : error.message);
      }
    }));
  }

  // A press starts the sound: browsers let a page play only after one.
  unlock() {
    if (this.context && this.context.state === 'suspended' && !this.pausedAll) this.context.resume();
  }

  open(slot, path) {
    this.close(slot);
    if (!this.context) return 'No sound device: this browser does not play Web Audio';
    const buffer = this.decoded.get(path);
    if (!(buffer instanceof AudioBuffer)) return `${path}: ${buffer || 'not found'}`;
    this.slots[slot] = { buffer, source: null, endsAt: 0 };
    return null;
  }

  close(slot) {
    this.stop(slot);
    this.slots[slot] = null;
  }

  play(slot) {
    const s = this.slots[slot];
    if (!s) return;
    const now = this.context.currentTime;
    if (s.source && now < s.endsAt) return; // still playing: not restarted
    const source = this.context.createBufferSource();
    source.buffer = s.buffer;
    source.connect(this.output);
    source.start(now);
    s.source = source;
    s.endsAt = now + s.buffer.duration;
  }

  stop(slot) {
    const s = this.slots[slot];
    if (!s || !s.source) return;
    s.source.stop();
    s.source.disconnect();
    s.source = null;
  }

  stopAll() {
    this.slots.forEach((_, slot) => this.stop(slot));
  }

  // The context's own clock stands still while suspended, so a sound goes
  // on where it was and "still playing" stays true meanwhile.
  pauseAll() {
    this.pausedAll = true;
    if (this.context) this.context.suspend();
  }

  resumeAll() {
    this.pausedAll = false;
    if (this.context) this.context.resume();
  }

  setVolume(percent) {
    this.volume = Math.max(0, Math.min(100, percent)) / 100;
    if (this.output) this.output.gain.value = this.volume;
  }
}
