// SPDX-License-Identifier: GPL-3.0-or-later
// What the worker keeps when the host's files change: a new version arrives
// whole and each load is one version, whatever caching headers the host
// sends; a file cut short or missing is never kept, and the page says so.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { WAIT, launchBrowser, messages, openDevice, openSite, serveCopy, waitForMessage } from './support.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// A site copy and a fresh context for one test; both go after it.
async function withCopy(options, body) {
  const site = await serveCopy(options);
  const context = await browser.createBrowserContext();
  try {
    await body(site, context);
  } finally {
    await context.close();
    await site.close();
  }
}

const cacheName = async (dir) => /const CACHE = '([^']+)'/.exec(await readFile(join(dir, 'sw.js'), 'utf8'))[1];

// The worker of the cache `name` has taken over the page, nothing else installing.
function settled(page, name) {
  return page.waitForFunction(async (name) => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!r && (await caches.has(name)) && !r.installing && !r.waiting && r.active?.state === 'activated'
      && navigator.serviceWorker.controller === r.active;
  }, WAIT, name);
}

// A new version of the site on the host: another version line on the splash
// and in the what's new, and the worker that lists them.
const NEXT = 'Version 9.99';
async function publishUpdate(dir) {
  const changed = {
    'index.html': (await readFile(join(dir, 'index.html'), 'utf8')).replace(/(<p class="version">)[^<]*/, `$1${NEXT}`),
    'whatsnew.txt': `${NEXT}\n${await readFile(join(dir, 'whatsnew.txt'), 'utf8')}`,
  };
  let worker = await readFile(join(dir, 'sw.js'), 'utf8');
  for (const [file, text] of Object.entries(changed)) {
    await writeFile(join(dir, file), text);
    const bytes = Buffer.from(text);
    const entry = `"${file}": [${bytes.length}, "${createHash('sha256').update(bytes).digest('hex')}"]`;
    worker = worker.replace(new RegExp(`"${file.replace('.', '\\.')}": \\[[^\\]]*\\]`), entry);
  }
  const name = `${await cacheName(dir)}-next`;
  await writeFile(join(dir, 'sw.js'), worker.replace(/const CACHE = '[^']+'/, `const CACHE = '${name}'`));
  return name;
}

// The version the page was loaded as, and the one its files come from.
const versions = (page) => page.evaluate(async () => ({
  page: document.querySelector('.version').textContent,
  files: (await (await fetch('whatsnew.txt')).text()).split('\n')[0],
}));

const HOSTS = [
  { name: 'the project\u2019s server (revalidated each time)' },
  { name: 'a host that lets browsers keep files 10 minutes', cacheControl: 'public, max-age=600' },
];
for (const host of HOSTS) {
  test(`an update on ${host.name}: every load is one version, and the next one is the new`, async () => {
    await withCopy(host, async (site, context) => {
      const { page, console } = await openSite(context, site.url);
      await openDevice(page);
      await settled(page, await cacheName(site.dir));
      const old = await versions(page);
      assert.notEqual(old.page, NEXT);
      const next = await publishUpdate(site.dir);

      // The load that finds the update runs the version it was loaded from,
      // even once the new worker has taken over.
      await page.reload({ waitUntil: 'load' });
      await settled(page, next);
      const during = await versions(page);
      assert.equal(during.page, old.page, 'the reload that finds the update is still the old page');
      assert.equal(during.files, old.files, 'and its files are the old page\u2019s');

      await page.reload({ waitUntil: 'load' });
      await openDevice(page);
      assert.deepEqual(await versions(page), { page: NEXT, files: NEXT }, 'the next load is the new version, whole');
      assert.deepEqual(console.unexpected(), []);
    });
  });
}

test('a module cut short is said plainly and never kept: the next load plays', async () => {
  await withCopy({}, async (site, context) => {
    const module = join(site.dir, 'kestrune.wasm');
    const whole = await readFile(module);
    await writeFile(module, whole.subarray(0, whole.length >> 1));
    const { page } = await openSite(context, site.url);
    await settled(page, await cacheName(site.dir));
    await page.click('#play');
    const shown = await waitForMessage(page, /The game could not be started/);
    assert.ok(shown.every((m) => !/Aborted|ASSERTIONS|CompileError/.test(m)), shown.join('\n'));
    assert.ok(shown.some((m) => /Not kept for playing offline: kestrune\.wasm \(damaged\)/.test(m)), shown.join('\n'));

    await writeFile(module, whole);
    await page.reload({ waitUntil: 'load' });
    await openDevice(page);
    assert.deepEqual((await messages(page)).filter((m) => m.startsWith('error')), []);
  });
});

test('a file missing on the host: the worker keeps the rest, and the page says what it could not keep', async () => {
  await withCopy({}, async (site, context) => {
    await rm(join(site.dir, 'SOUND/BEEP3.WAV'));
    const { page } = await openSite(context, site.url);
    await settled(page, await cacheName(site.dir));
    const shown = await waitForMessage(page, /Not kept for playing offline: SOUND\/BEEP3\.WAV \(not found\)/);
    assert.equal(shown.length, 1, shown.join('\n'));
    assert.ok(await page.evaluate(async () => !!(await caches.match('kestrune.wasm'))), 'the rest is kept');
  });
});
