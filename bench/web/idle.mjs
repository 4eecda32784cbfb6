// SPDX-License-Identifier: GPL-3.0-or-later
// The opened device left alone: every animation frame and timer the page
// asks for, counted by wrappers put in before the page's scripts run, over
// `seconds` after the device has settled; each by where it was asked for
// (the caller's first frame of the stack), so that the clock's own alarm can
// be told from anything else. Beside them, the renderer's task time.
//   node idle.mjs <site> [seconds]
import { conditions, launch, metricsOf, openedPage, report, serveSite, siteDir, sleep } from './lib.mjs';

const COUNTERS = () => {
  const counts = {};
  window.__idle = { counts, reset: () => { for (const k of Object.keys(counts)) delete counts[k]; } };
  const caller = () => {
    const lines = (new Error().stack || '').split('\n').slice(3);
    const line = lines.find((l) => !l.includes('__puppeteer')) || '';
    return line.trim().replace(/^at /, '').replace(/https?:\/\/[^/]+\//, '');
  };
  const count = (kind, where) => { const k = `${kind} ${where}`; counts[k] = (counts[k] || 0) + 1; };
  for (const name of ['requestAnimationFrame', 'setTimeout', 'setInterval']) {
    const original = window[name].bind(window);
    window[name] = (callback, ...rest) => {
      const where = caller();
      count(`${name} asked`, where);
      return original(typeof callback === 'function'
        ? (...args) => { count(`${name} ran`, where); return callback(...args); } : callback, ...rest);
    };
  }
};

const dir = siteDir();
const seconds = Number(process.argv[3] || 10);
console.log(JSON.stringify(conditions()));
const site = await serveSite(dir);
const browser = await launch();
try {
  const { page } = await openedPage(browser, site, COUNTERS);
  await page.mouse.move(5, 5); // the pointer off the device, as one leaves it
  await sleep(3000);
  const metric = await metricsOf(page);
  const task = async () => (await metric()).TaskDuration;
  const screenBefore = await page.evaluate(() => window.kestrune.screen());
  await page.evaluate(() => window.__idle.reset());
  const before = await task();
  await sleep(seconds * 1000);
  const taskSeconds = (await task()) - before;
  const counts = await page.evaluate(() => ({ ...window.__idle.counts }));
  report('opened device left alone', {
    seconds, counts,
    task_ms: Math.round(taskSeconds * 10000) / 10, task_percent_of_one_core: Math.round((taskSeconds / seconds) * 100000) / 1000,
    screen: screenBefore,
    screen_changed: screenBefore !== await page.evaluate(() => window.kestrune.screen()),
  });
} finally {
  await browser.close();
  await site.close();
}
