// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's performance, accessibility and best-practices scores of the
// splash, with the system Chromium driven through puppeteer-core: once with
// Lighthouse's default (a mid-range phone on a throttled network, simulated)
// and once with its desktop preset. Each run in a fresh browser.
//   node lighthouse.mjs <site>
import lighthouse from 'lighthouse';
import desktop from 'lighthouse/core/config/desktop-config.js';
import { conditions, launch, report, serveSite, siteDir } from './lib.mjs';

const dir = siteDir();
console.log(JSON.stringify(conditions()));
const site = await serveSite(dir);
try {
  for (const [name, config] of [['mobile (default)', undefined], ['desktop', desktop]]) {
    const browser = await launch();
    try {
      const page = await browser.newPage();
      const result = await lighthouse(site.url, {
        output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility', 'best-practices'],
      }, config, page);
      const { categories, audits } = result.lhr;
      const failing = Object.values(audits)
        .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual')
        .map((a) => `${a.id} ${a.score}${a.displayValue ? ` (${a.displayValue})` : ''}`);
      const metric = (id) => audits[id]?.displayValue;
      report(`lighthouse ${name}`, {
        performance: Math.round(categories.performance.score * 100),
        accessibility: Math.round(categories.accessibility.score * 100),
        best_practices: Math.round(categories['best-practices'].score * 100),
        fcp: metric('first-contentful-paint'), lcp: metric('largest-contentful-paint'), tbt: metric('total-blocking-time'),
        cls: metric('cumulative-layout-shift'), speed_index: metric('speed-index'), below_0_9: failing,
        lighthouse: result.lhr.lighthouseVersion, chromium: result.lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0],
      });
    } finally {
      await browser.close();
    }
  }
} finally {
  await site.close();
}
