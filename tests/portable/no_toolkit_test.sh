#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The front-end layer and the browser's session include no toolkit or system
# header of their own: emscripten brings SDL's headers and some POSIX, so the
# browser build (scripts/web.sh, which compiles every toolkit-free layer with
# em++) would not tell.
# Usage: no_toolkit_test.sh <repository>
set -euo pipefail
cd "$1"
if grep -nE '#include <(Q[A-Za-z]*|SDL[A-Za-z_]*\.h|unistd\.h|fcntl\.h|sys/[a-z]+\.h|pthread\.h)>' \
  frontend/*.h frontend/*.cpp web/core/*.h web/core/*.cpp; then
  echo "a toolkit or system header is included (above)" >&2
  exit 1
fi
if grep -lE '#include <emscripten' web/core/*.h web/core/*.cpp | grep -v '^web/core/bindings.cpp$'; then
  echo "only web/core/bindings.cpp may talk to the browser (above)" >&2
  exit 1
fi
echo "no toolkit header in frontend/ or web/core/"
