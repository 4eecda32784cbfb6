// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: as many pixels as the screen shows, and the pictures of the
// scale at or just above the one the device is drawn at, each drawn where
// the core's draw list puts it. At a scale the pictures were drawn for, they
// are copied pixel for pixel.
const WINDOW_COLOUR = '#453d44';

export class DeviceView {
  constructor(canvas, index, say) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.index = index; // pictures/items.json
    this.say = say;
    this.scale = 0; // the pictures' scale in use
    this.sheets = new Map(); // file: decoded image
    this.loading = null;
    this.loadingScale = 0;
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

  // Loads the pictures for drawing at `scale`; resolves when they are there.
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
    const loading = Promise.all(this.files(wanted).map(async (file) => {
      if (this.sheets.has(file)) return;
      const image = new Image();
      image.src = file;
      try {
        await image.decode();
        this.sheets.set(file, image);
      } catch {
        this.say(`A picture could not be loaded: ${file}. The device is drawn without it.`, 'error');
      }
    })).then(() => {
      if (this.loading === loading) this.scale = wanted;
    });
    this.loading = loading;
    this.loadingScale = wanted;
    return loading;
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
    const places = this.index.places[String(this.scale)];
    const stretch = scale / this.scale;
    c.imageSmoothingEnabled = stretch !== 1;
    c.imageSmoothingQuality = 'high';
    for (let i = 0; i < list.length; i += 5) {
      const place = places[list[i]];
      const sheet = place && this.sheets.get(`pictures/${place[0]}`);
      if (!sheet) continue;
      const [, sx, sy, sw, sh] = place;
      const [x, y, w, h] = [list[i + 1], list[i + 2], list[i + 3], list[i + 4]];
      // A picture is cut to its item's rectangle, as the desktop clips it.
      const cw = Math.min(sw, w / stretch);
      const ch = Math.min(sh, h / stretch);
      if (cw > 0 && ch > 0) c.drawImage(sheet, sx, sy, cw, ch, x, y, cw * stretch, ch * stretch);
    }
  }
}
