#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of the browser site, against a site already built (by
# scripts/web.sh --build): builds nothing. Each figure serves the site itself
# (web/serve.mjs, gzip) on a free local port and drives Debian's Chromium.
# The outputs (one JSON object per figure, with the load average before and
# after) go to stdout and to <out>/web-figures.txt.
# Usage: bench/web/run.sh [site dir] [out dir]    (build-web/site, build-web)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "${1:-$here/../../build-web/site}")
out=$(realpath -m "${2:-$here/../../build-web}")
[ -f "$site/index.html" ] || { echo "no built site in $site (scripts/web.sh --build)" >&2; exit 1; }
mkdir -p "$out"
cd "$here"
# Puppeteer's browser download is never wanted: the system Chromium is used.
[ -d node_modules ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund

step() {
  echo "== $* (load $(cut -d' ' -f1-3 /proc/loadavg))"
  node "$@"
}
{
  echo "# $(date -Iseconds) $(chromium --version 2>/dev/null) node $(node --version)"
  step module.mjs "$site"
  step bytes.mjs "$site"
  step fcp.mjs "$site" 10
  step idle.mjs "$site" 10
  step game.mjs "$site" cpu 60
  step game.mjs "$site" latency 60
  step lighthouse.mjs "$site"
} 2>&1 | tee "$out/web-figures.txt"
