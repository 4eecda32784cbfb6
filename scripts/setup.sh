#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian 12 packages) and builds the simulator.
# Usage: scripts/setup.sh [--program] [build-dir]   (default: build)
#   --program  only what the program needs: the packages that build and run
#              it, and the program, its manual and its data; the tests, the
#              benchmarks and the fuzz targets are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

program_only=false
if [ "${1:-}" = --program ]; then
  program_only=true
  shift
fi

# Building and running the program.
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland libgl-dev
  libsdl2-mixer-dev libjpeg62-turbo-dev libpng-dev
  fonts-liberation
)
# The tests, benchmarks and fuzz targets, the desktops the window tests run
# under, the browser's compiler and the browser the site is tested in, and
# building and checking the Debian package.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick weston openbox
  clang libclang-rt-14-dev
  emscripten binaryen nodejs chromium
  g++-mingw-w64-x86-64-posix wine wine64
  desktop-file-utils appstream man-db
  build-essential debhelper dpkg-dev fakeroot lintian
)
if $program_only; then
  parts=(-DKESTRUNE_TESTS=OFF -DKESTRUNE_FUZZ=OFF)
else
  packages+=("${test_packages[@]}")
  parts=(-DKESTRUNE_TESTS=ON -DKESTRUNE_FUZZ=ON)
fi
install_packages "${packages[@]}"

build=${1:-build}
# The parts are named every time: a build folder keeps what it was last told.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" "${parts[@]}" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
