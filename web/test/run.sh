#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the browser tests against a built site in headless Chromium.
# Usage: web/test/run.sh [reference-dir] [test files...]
#   reference-dir  the native build's web-reference folder (the desktop
#                  window's pictures), else KESTRUNE_WEB_REFERENCE, else
#                  build-web/native/web-reference
# The site is KESTRUNE_SITE, else build-web/site. The packages come from the
# lock file, installed again only when it changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# Paths are the caller's: resolved before the tests' folder becomes the working one.
if [ $# -gt 0 ] && [[ $1 != *.mjs ]]; then
  KESTRUNE_WEB_REFERENCE=$1
  shift
fi
export KESTRUNE_WEB_REFERENCE=$(realpath -m "${KESTRUNE_WEB_REFERENCE:-$root/build-web/native/web-reference}")
export KESTRUNE_SITE=$(realpath -m "${KESTRUNE_SITE:-$root/build-web/site}")
tests=()
for f in "$@"; do tests+=("$(realpath -m "$f")"); done
cd "$here"
for need in "$KESTRUNE_SITE/index.html" "$KESTRUNE_WEB_REFERENCE/opened@1x.png"; do
  if [ ! -f "$need" ]; then
    echo "run.sh: $need is missing: build the site first (scripts/web.sh --build)" >&2
    exit 1
  fi
done

# The lock file installed last is kept beside the packages: another one means stale.
if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock.json
fi

if [ ${#tests[@]} -eq 0 ]; then
  tests=(./*.test.mjs)
fi
exec node --test --test-reporter=spec "${tests[@]}"
