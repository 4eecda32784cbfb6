#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for Windows with MinGW-w64 and runs the tests under Wine.
# Usage: scripts/windows.sh [--build] [build-dir]   (default: build-windows)
#   --build  only builds.
# The tests run in a Wine prefix of their own, made afresh each time.
# Kestrune.exe's pictures and Manual.exe's page are drawn by a native build
# (NATIVE_BUILD, build unless named), which a cross build cannot run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build_only=false
if [ "${1:-}" = --build ]; then
  build_only=true
  shift
fi
build=${1:-build-windows}

install_packages cmake make g++-mingw-w64-x86-64-posix wine wine64 libgtest-dev \
  g++ qt6-base-dev qt6-qpa-plugins libgl-dev libsdl2-mixer-dev libjpeg62-turbo-dev libpng-dev fonts-liberation \
  xvfb xdotool x11-utils imagemagick zip wixl

native=$(realpath -m "${NATIVE_BUILD:-build}")  # absolute: the cross build is told where it is
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_TESTS=OFF -DKESTRUNE_FUZZ=OFF ${CMAKE_ARGS:-} >/dev/null
fi
# Its sounds, side files and icon too, for the program's folder and installer.
cmake --build "$native" -j"$(nproc)" --target windows_pictures manual_exe_pages kestrune_runtime_files kestrune_pictures

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" -DKESTRUNE_TESTS=ON -DKESTRUNE_FUZZ=OFF \
  -DKESTRUNE_WINDOWS_PICTURES="$native/windows-pictures" -DKESTRUNE_NATIVE_BUILD="$native" \
  ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
# The program's folder as a portable zip and an MSI, in $build/packages.
cmake --build "$build" --target windows_packages
$build_only && exit 0

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# The prefix's first start takes about 20 s; made here, no test waits for it.
wineboot -i >/dev/null 2>&1
(cd "$build" && ctest --output-on-failure --no-tests=error -j2 --timeout 300)
# The program's windows, in the prefix already made.
bash tests/windows/window_test.sh "$build/runtime" "$native/web-reference" "$native/assets/pictures"
# Manual.exe's window, in the same prefix.
bash manual/win32/tests/manual_window_test.sh "$build/runtime" "$build/manual/win32/tests/manual_forward_probe.exe" \
  "$native/manual-pages"
# The zip's content, and the MSI installed, started by its shortcut and removed.
bash tests/windows/package_test.sh "$build/packages" "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
