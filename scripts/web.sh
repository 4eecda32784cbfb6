#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian 12 packages), builds the browser site into
# build-web/site and serves it on http://127.0.0.1:8080/ (the port from PORT).
# Usage: scripts/web.sh [--build]
#   --build  only builds the site.
# The pictures, sounds and texts come from a native build of the generator
# (NATIVE_BUILD, build-web/native unless named), the WebAssembly module from
# the same project built with emscripten (build-web/wasm).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

build_only=false
if [ "${1:-}" = --build ]; then
  build_only=true
  shift
fi

install_packages cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev \
  libsdl2-mixer-dev libjpeg62-turbo-dev libpng-dev fonts-liberation emscripten binaryen nodejs

native=${NATIVE_BUILD:-build-web/native}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_TESTS=OFF -DKESTRUNE_FUZZ=OFF >/dev/null
fi
cmake --build "$native" -j"$(nproc)" --target web_assets

# Debian's emcc runs its optimizer with node, which finds acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DKESTRUNE_TESTS=OFF -DKESTRUNE_FUZZ=OFF \
  -DKESTRUNE_WEB_ASSETS="$PWD/$native/web-assets" -DKESTRUNE_SITE_DIR="$PWD/build-web/site" >/dev/null
cmake --build build-web/wasm -j"$(nproc)"
echo "The site is in build-web/site."

$build_only && exit 0
exec node web/serve.mjs build-web/site "${PORT:-8080}"
