// SPDX-License-Identifier: GPL-3.0-or-later
// A 60 s game played by keys sent as trusted input through the DevTools
// protocol (Input.dispatchKeyEvent): GAME A every 2 s (a new game whenever
// the last one has ended), Left or Right every 0.1 to 0.3 s, each held
// 50 ms. At 766 x 416, ratio 1. Two runs of the same script:
//
//   cpu      nothing added to the page; Performance.getMetrics before and
//            after the minute: TaskDuration is the renderer main thread's
//            task time (script, style, layout, paint, GC), the page's whole
//            share of the main thread. Beside it, the CPU time of every
//            Chromium process (/proc, utime + stime), for scale.
//   latency  the page instrumented before its scripts run (LATENCY_PROBE
//            below): from a key's event time to the end of the frame that
//            shows the change it made. See docs/PERFORMANCE.md.
//
//   node game.mjs <site> cpu|latency [seconds]
import { readFileSync, readdirSync } from 'node:fs';
import { conditions, launch, metricsOf, openedPage, percentile, report, serveSite, siteDir, sleep } from './lib.mjs';

// Runs in the page before its own scripts. A key whose handling changed what
// the device shows (the core's screen text, compared around the page's own
// keydown handler) waits for the next animation frame callback that draws on
// the canvas; the time after that frame's rendering (a message posted from
// the frame's callbacks runs after the frame has been painted and committed
// to the compositor) less the key event's timestamp (the time the browser
// made the event) is the key's latency.
const LATENCY_PROBE = () => {
  const waiting = [];
  const done = [];
  let drew = false;
  const keyNow = [];
  window.__latency = { done, unchanged: 0 };
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    if (this === window && type === 'keydown' && typeof listener === 'function') {
      const inner = listener;
      listener = function (event) {
        const before = window.kestrune && window.kestrune.screen();
        const result = inner.call(this, event);
        const after = window.kestrune && window.kestrune.screen();
        if (before !== after) waiting.push({ key: event.code, at: event.timeStamp, handled: performance.now() });
        else if (before !== null) window.__latency.unchanged++;
        return result;
      };
    }
    return add.call(this, type, listener, options);
  };
  for (const name of ['drawImage', 'fillRect']) {
    const original = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...args) {
      drew = true;
      return original.apply(this, args);
    };
  }
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    const now = performance.now();
    for (const k of keyNow.splice(0)) done.push({ key: k.key, latency: now - k.at, toFrame: k.frame - k.at, toDrawn: k.drawn - k.at });
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    drew = false;
    const result = callback(time);
    if (drew && waiting.length) {
      const drawn = performance.now();
      const frame = time; // the frame's begin time, on the same clock
      for (const k of waiting.splice(0)) keyNow.push({ ...k, frame, drawn });
      channel.port2.postMessage(0);
    }
    return result;
  });
};

function chromiumCpuMs(rootPid) {
  const tick = 10; // USER_HZ 100
  const children = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(name), { ppid: Number(fields[1]), cpu: (Number(fields[11]) + Number(fields[12])) * tick });
    } catch { /* gone */ }
  }
  let total = 0;
  const visit = (pid) => {
    total += children.get(pid)?.cpu || 0;
    for (const [child, p] of children) if (p.ppid === pid) visit(child);
  };
  visit(rootPid);
  return total;
}

async function key(page, code, holdMs = 50) {
  await page.keyboard.down(code);
  await sleep(holdMs);
  await page.keyboard.up(code);
}

async function play(page, seconds) {
  const end = performance.now() + seconds * 1000;
  let nextGame = 0;
  let presses = 0;
  while (performance.now() < end) {
    if (performance.now() >= nextGame) {
      await key(page, 'KeyA');
      nextGame = performance.now() + 2000;
    }
    await key(page, Math.random() < 0.5 ? 'ArrowLeft' : 'ArrowRight');
    presses++;
    await sleep(50 + Math.random() * 200);
  }
  return presses;
}

const dir = siteDir();
const mode = process.argv[3] || 'cpu';
const seconds = Number(process.argv[4] || 60);
console.log(JSON.stringify(conditions()));
const site = await serveSite(dir);
const browser = await launch();
try {
  const { page, errors } = await openedPage(browser, site, mode === 'latency' ? LATENCY_PROBE : null);
  await sleep(1000);
  const metric = await metricsOf(page);
  const before = await metric();
  const cpuBefore = chromiumCpuMs(browser.process().pid);
  const wall = performance.now();
  const presses = await play(page, seconds);
  const after = await metric();
  const elapsed = (performance.now() - wall) / 1000;
  const chromium = chromiumCpuMs(browser.process().pid) - cpuBefore;
  const pct = (s) => Math.round((s / elapsed) * 10000) / 100;
  const figures = {
    mode, seconds: Math.round(elapsed * 10) / 10, presses, page_errors: errors,
    task_duration_s: Math.round((after.TaskDuration - before.TaskDuration) * 1000) / 1000,
    task_percent_of_one_core: pct(after.TaskDuration - before.TaskDuration),
    script_percent: pct(after.ScriptDuration - before.ScriptDuration),
    layout_style_percent: pct(after.LayoutDuration - before.LayoutDuration + after.RecalcStyleDuration - before.RecalcStyleDuration),
    chromium_all_processes_percent: pct(chromium / 1000),
    screen_at_end: (await page.evaluate(() => window.kestrune.screen()))?.slice(0, 120),
  };
  if (mode === 'latency') {
    const { done, unchanged } = await page.evaluate(() => window.__latency);
    const sorted = (f) => done.map(f).sort((a, b) => a - b);
    const ms = (v) => Math.round(v * 100) / 100;
    const stats = (f) => { const s = sorted(f); return { p50: ms(percentile(s, 50)), p99: ms(percentile(s, 99)), max: ms(s[s.length - 1]) }; };
    Object.assign(figures, {
      keys_that_changed_the_screen: done.length, keys_that_changed_nothing: unchanged,
      key_to_frame_end_ms: stats((d) => d.latency),
      key_to_canvas_drawn_ms: stats((d) => d.toDrawn),
      over_16ms: done.filter((d) => d.latency > 16).length,
    });
  }
  report(`60 s game: ${mode}`, figures);
} finally {
  await browser.close();
  await site.close();
}
