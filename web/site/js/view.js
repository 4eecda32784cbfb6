// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: as many pixels as the screen shows, and the pictures of the
// scale at or just above the one the device is drawn at, each drawn where
// the core's draw list puts it. At a scale the pictures were drawn for, they
// are copied pixel for pixel.
// The desktop window's colour, as the page's template has it.
const WINDOW_COLOUR = document.querySelector('meta[name="theme-color"]').content;

export class DeviceView {
  constructor(canvas, index, say) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.index = index; // pictures/items.json
    this.say = say;
    this.scale = 0; // the pictures' scale in use
    this.sheets = new Map(); // file: decoded image
    this.pieces = new Map(); // scale: each picture's bitmap, by its index
    this.loading = null;
    this.loadingScale = 0;
    this.failed = new Set(); // files already said to be missing
  }

  // Sizes the canvas to its box; returns the box in CSS pixels and the ratio.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.getBoundingClientRect();
    const width = Math.round(box.width * ratio);
    const height = Math.round(box.height * ratio);
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
    }
    return { width: box.width, height: box.height, ratio };
  }

  pictureScale(scale) {
    const scales = this.index.scales;
    return scales.find((s) => s >= scale - 1e-6) ?? scales[scales.length - 1];
  }

  // The files of one scale, for the offline cache.
  files(scale) {
    const places = this.index.places[String(this.pictureScale(scale))];
    return [...new Set(places.filter(Boolean).map((p) => `pictures/${p[0]}`))];
  }

  // The largest scale the device can take on this screen, in either
  // orientation: a window as large as the screen, full screen, a phone
  // turned. A browser's zoom changes nothing: it trades CSS pixels for ratio.
  largestScale() {
    const [, , , width, height] = this.index.places['1'][0]; // the case's photograph: the whole device
    const ratio = window.devicePixelRatio || 1;
    const long = Math.max(screen.width, screen.height) * ratio;
    const short = Math.min(screen.width, screen.height) * ratio;
    return Math.min(long / width, short / height);
  }

  // The files a change of size or orientation on this screen can need:
  // every scale up to the largest, those of `scale` first. A scale between
  // two is drawn from the one above it, so nothing above that is needed.
  filesForScreen(scale) {
    const first = this.pictureScale(scale);
    const top = this.pictureScale(Math.max(scale, this.largestScale()));
    return [first, ...this.index.scales.filter((s) => s !== first && s <= top)].flatMap((s) => this.files(s));
  }

  // Loads the pictures for drawing at `scale`; resolves when they are there,
  // or when they failed. Until a scale's every sheet is there the set in use
  // goes on standing in, stretched; with none in use yet, the nearest other
  // scale whose sheets load stands in.
  use(scale) {
    const wanted = this.pictureScale(scale);
    if (wanted === this.scale) {
      // Back to the scale in use before another one's pictures came: they
      // must not take over when they do.
      this.loading = null;
      this.loadingScale = 0;
      return Promise.resolve();
    }
    // Asked again while they load (PLAY lays out, then waits for them): the
    // same load, not a second one that fetches and reports every file again.
    if (this.loading && this.loadingScale === wanted) return this.loading;
    const loading = this.load(wanted).then(async (whole) => {
      if (whole || this.scale) return whole ? wanted : 0;
      const others = this.index.scales.filter((s) => s !== wanted)
        .sort((a, b) => Math.abs(a - wanted) - Math.abs(b - wanted) || b - a);
      for (const other of others) {
        if (this.loading !== loading) return 0;
        if (await this.load(other)) return other;
      }
      return 0;
    }).then((usable) => {
      if (this.loading !== loading) return;
      if (usable) this.scale = usable;
      // Done: the next change of size asks again for what failed.
      this.loading = null;
      this.loadingScale = 0;
    });
    this.loading = loading;
    this.loadingScale = wanted;
    return loading;
  }

  // Every sheet of one scale, each decoded once; true when all are there. A
  // sheet that fails is tried again the next time, and said once.
  async load(scale) {
    const loaded = await Promise.all(this.files(scale).map(async (file) => {
      if (this.sheets.has(file)) return true;
      const image = new Image();
      image.src = file;
      try {
        await image.decode();
        this.sheets.set(file, image);
        return true;
      } catch {
        if (!this.failed.has(file)) {
          this.failed.add(file);
          this.say(`A picture could not be loaded: ${file}. The device is drawn with the pictures of another size where it can be.`, 'error');
        }
        return false;
      }
    }));
    if (!loaded.every(Boolean)) return false;
    await this.cut(scale);
    return true;
  }

  // Draws the canvas area [left, top, width, height] anew from the core's
  // list of the pictures that reach into it.
  draw(list, scale, [left, top, width, height]) {
    const c = this.context;
    c.save();
    c.beginPath();
    c.rect(left, top, width, height);
    c.clip();
    c.fillStyle = WINDOW_COLOUR;
    c.fillRect(left, top, width, height);
    if (this.scale) this.drawPictures(list, scale);
    c.restore();
  }

  drawPictures(list, scale) {
    const c = this.context;
    const pieces = this.pieces.get(this.scale);
    const stretch = scale / this.scale;
    c.imageSmoothingEnabled = stretch !== 1;
    c.imageSmoothingQuality = 'high';
    for (let i = 0; i < list.length; i += 5) {
      const piece = pieces[list[i]];
      if (!piece) continue;
      const [x, y, w, h] = [list[i + 1], list[i + 2], list[i + 3], list[i + 4]];
      // A picture is cut to its item's rectangle, as the desktop clips it,
      // and covers whole pixels: a pixel half covered would let the window's
      // colour through at the seam with the picture beside it.
      const cw = Math.min(piece.width, w / stretch);
      const ch = Math.min(piece.height, h / stretch);
      const dw = Math.min(w, Math.round(cw * stretch));
      const dh = Math.min(h, Math.round(ch * stretch));
      if (dw > 0 && dh > 0) c.drawImage(piece, 0, 0, cw, ch, x, y, dw, dh);
    }
  }

  // Each picture of one scale on its own: stretched, a picture cut from a
  // sheet would blend in the pixels of its neighbours there at its edges.
  async cut(scale) {
    if (this.pieces.has(scale)) return;
    const places = this.index.places[String(scale)];
    this.pieces.set(scale, await Promise.all(places.map((place) => place
      && createImageBitmap(this.sheets.get(`pictures/${place[0]}`), place[1], place[2], place[3], place[4]))));
  }
}
