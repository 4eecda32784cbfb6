// SPDX-License-Identifier: GPL-3.0-or-later
// A picture sheet or a sound file missing or damaged: the page says so
// plainly, and the game goes on without it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  WAIT, lit, messages, openDevice, openSite, waitForMessage, waitForScreen, useSiteAndBrowser,
} from './support.mjs';

const shared = useSiteAndBrowser();

// Each file answered as the fault has it; every other request goes through.
const FAULTS = [
  { file: 'pictures/items@1x.png', status: 404, says: /A picture could not be loaded: pictures\/items@1x\.png/ },
  { file: 'pictures/items@1x.png', status: 200, body: 'not a picture', says: /A picture could not be loaded: pictures\/items@1x\.png/ },
  { file: 'SOUND/BEEP3.WAV', status: 404, says: /SOUND\/BEEP3\.WAV: not found \(HTTP 404\)/ },
  { file: 'SOUND/MISS.WAV', status: 200, body: 'RIFF....WAVEnothing', says: /SOUND\/MISS\.WAV: not a sound this browser can play/ },
];
// What the browser itself logs of a file it was refused.
const PROVOKED = [/Failed to load resource: the server responded with a status of 404/];

for (const fault of FAULTS) {
  test(`${fault.file} answered ${fault.status}${fault.body ? ' with damaged data' : ''}: a clear message, and the game goes on`, async () => {
    const context = await shared.browser.createBrowserContext();
    try {
      const { page, console } = await openSite(context, shared.site.url, {
        async prepare(page) {
          // The worker would fetch on the page's behalf, unseen by the interception.
          await page.setBypassServiceWorker(true);
          await page.setRequestInterception(true);
          page.on('request', (request) => {
            if (new URL(request.url()).pathname !== `/${fault.file}`) return request.continue();
            return request.respond({ status: fault.status, contentType: 'application/octet-stream', body: fault.body ?? '' });
          });
        },
      });
      await openDevice(page);
      const shown = await waitForMessage(page, fault.says);
      assert.ok(shown.some((m) => m.startsWith('error: ') && fault.says.test(m)), shown.join('\n'));
      await page.keyboard.press('KeyA');
      const start = await waitForScreen(page, (s) => lit(s, 'Im_GameA') && !lit(s, 'Im_GameB'), 'Game A');
      await waitForScreen(page, (s) => s !== start, 'the game moving on');
      assert.equal((await messages(page)).filter((m) => fault.says.test(m)).length, 1, 'said once');
      assert.deepEqual(console.unexpected(PROVOKED), []);
    } finally {
      await context.close();
    }
  });
}
