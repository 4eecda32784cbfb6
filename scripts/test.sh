#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once as built (the
# browser site's too, in headless Chromium), once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks checked; any report
# fails the run), then a short fuzz run when clang is present. In CI
# (CI=true) the Debian package is then built, checked with lintian,
# installed, played and removed: that needs root and a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
# --no-tests=error: a run that finds no test fails instead of passing quietly.
(cd build && ctest --output-on-failure --no-tests=error -j2 --timeout 600)
# The browser site, its pictures drawn by the build above, and its tests in
# headless Chromium, which compare the page with that build's own window.
NATIVE_BUILD=build scripts/web.sh --build
web/test/run.sh build/web-reference

# The sanitized build stops at the first report (-fno-sanitize-recover) and
# the test that made it fails.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks that are a system library's own, each named to the frame, with the
# evidence, in the file.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
CMAKE_ARGS="-DKESTRUNE_SANITIZE=ON ${CMAKE_ARGS:-}" scripts/setup.sh build-asan
# The soak plays its forty seeds for 3 minutes each here, not 15: five times
# slower when sanitized, the full ten hours ran above.
(cd build-asan && KESTRUNE_SOAK_MINUTES=3 ctest --output-on-failure --no-tests=error -j2 --timeout 600)

if command -v clang++ >/dev/null; then
  fuzz/run_short.sh build-fuzz
fi

if [ "${CI:-}" = true ]; then
  tests/packaging/deb_test.sh
fi
