// SPDX-License-Identifier: GPL-3.0-or-later
// The site's files as the server sends them (gzip level 9 where it
// compresses: web/serve.mjs), the WebAssembly module first.
//   node module.mjs <site>
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { report, siteDir } from './lib.mjs';

const COMPRESSED = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.txt', '.wav']);
const dir = siteDir();
const files = [];
(function walk(d) {
  for (const name of readdirSync(d)) {
    const path = join(d, name);
    if (statSync(path).isDirectory()) walk(path);
    else {
      const body = readFileSync(path);
      const sent = COMPRESSED.has(extname(path).toLowerCase()) ? gzipSync(body, { level: 9 }).length : body.length;
      files.push({ file: relative(dir, path), bytes: body.length, sent });
    }
  }
})(dir);
const kb = (b) => Math.round(b / 102.4) / 10;
const wasm = files.find((f) => f.file === 'kestrune.wasm');
const glue = files.find((f) => f.file === 'kestrune.mjs');
report('module size (KB = 1024 bytes)', {
  wasm_kb: kb(wasm.bytes), wasm_gzip_kb: kb(wasm.sent), glue_mjs_kb: kb(glue.bytes), glue_mjs_gzip_kb: kb(glue.sent),
  site_files: files.length, site_kb: kb(files.reduce((s, f) => s + f.bytes, 0)),
  site_sent_kb: kb(files.reduce((s, f) => s + f.sent, 0)),
});
