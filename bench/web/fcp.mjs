// SPDX-License-Identifier: GPL-3.0-or-later
// First contentful paint of the splash from the local server, by Chromium's
// own paint timing (the performance timeline's first-contentful-paint entry,
// from navigation start). One running browser, as a visitor's is; each visit
// in a new browser context of its own (no cache, no service worker), after
// one visit not counted that starts the browser's processes. At 766 x 416,
// ratio 1.
//   node fcp.mjs <site> [visits]
import { conditions, launch, percentile, report, serveSite, siteDir } from './lib.mjs';

const dir = siteDir();
const visits = Number(process.argv[3] || 10);
console.log(JSON.stringify(conditions()));
const site = await serveSite(dir);
const fcp = [];
const load = [];
const browser = await launch();
try {
  for (let i = -1; i < visits; i++) {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ width: 766, height: 416, deviceScaleFactor: 1 });
      await page.goto(site.url, { waitUntil: 'load' });
      const [paint, nav] = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list, observer) => {
          const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
          if (entry) {
            observer.disconnect();
            resolve([entry.startTime, performance.getEntriesByType('navigation')[0].loadEventEnd]);
          }
        }).observe({ type: 'paint', buffered: true });
      }));
      if (i < 0) continue;
      fcp.push(paint);
      load.push(nav);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  await site.close();
}
const sorted = [...fcp].sort((a, b) => a - b);
const ms = (v) => Math.round(v * 10) / 10;
report('first contentful paint of the splash (ms)', {
  visits, median: ms(percentile(sorted, 50)), max: ms(sorted[sorted.length - 1]), min: ms(sorted[0]),
  load_event_median: ms(percentile([...load].sort((a, b) => a - b), 50)), all: fcp.map(ms),
});
