#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once as built (the
# browser site's too, in headless Chromium), once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks checked; any report
# fails the run), then a short fuzz run when clang is present; in CI
# (CI=true) the Debian package is then built, checked with lintian,
# installed, played and removed: that needs root and a few minutes. Beside
# those two, the Windows program, cross-built, is tested under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# Builds that the tests running meanwhile leave room for (the window tests
# mostly wait on windows) run beside them, at a lower priority so that the
# tests' timings do not suffer. `beside <log> <command...>` starts one;
# `joined <pid> <log>` waits for it and fails the run if it failed.
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
beside() {
  local log=$1
  shift
  nice -n 10 "$@" >"$log" 2>&1 &
}
joined() {
  wait "$1" || { cat "$2" >&2; echo "test.sh: failed: $2" >&2; exit 1; }
}
logs=$(mktemp -d)

scripts/setup.sh build
# The browser site, its pictures drawn by the build above, and the sanitized
# build are built while the tests run.
beside "$logs/site.log" env NATIVE_BUILD=build scripts/web.sh --build
site=$!
# The sanitized build stops at the first report (-fno-sanitize-recover) and
# the test that made it fails; its tools run at build time, so it takes the
# options here (which programs built without the sanitizers ignore).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Leaks that are a system library's own, each named to the frame, with the
# evidence, in the file.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
beside "$logs/asan-build.log" env CMAKE_ARGS="-DKESTRUNE_SANITIZE=ON ${CMAKE_ARGS:-}" scripts/setup.sh build-asan
asan_build=$!
# --no-tests=error: a run that finds no test fails instead of passing quietly.
(cd build && ctest --output-on-failure --no-tests=error -j2 --timeout 600)
# The site's tests in headless Chromium compare the page with that build's
# own window; they run alone, their waits are for frames.
joined "$site" "$logs/site.log"
joined "$asan_build" "$logs/asan-build.log"
web/test/run.sh build/web-reference

fuzz=false
if command -v clang++ >/dev/null; then
  fuzz=true
  beside "$logs/fuzz-build.log" fuzz/run_short.sh --build-only build-fuzz
  fuzz_build=$!
fi
# The Windows build of the toolkit-free layers, cross-compiled, its tests
# run under Wine once the sanitized tests are done.
beside "$logs/windows-build.log" scripts/windows.sh --build build-windows
windows_build=$!
# The soak plays its forty seeds for 3 minutes each here, not 15: five times
# slower when sanitized, the full ten hours ran above.
(cd build-asan && KESTRUNE_SOAK_MINUTES=3 ctest --output-on-failure --no-tests=error -j2 --timeout 600)

# The Windows tests mostly wait on Wine's windows: they run beside the fuzz
# run (one core) and the package's test.
joined "$windows_build" "$logs/windows-build.log"
beside "$logs/windows-tests.log" scripts/windows.sh build-windows
windows_tests=$!

if $fuzz; then
  joined "$fuzz_build" "$logs/fuzz-build.log"
  fuzz/run_short.sh build-fuzz
fi

if [ "${CI:-}" = true ]; then
  tests/packaging/deb_test.sh
fi
joined "$windows_tests" "$logs/windows-tests.log"
cat "$logs/windows-tests.log"
