#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles every source of the toolkit-free layers with em++ -std=c++20 -c.
# The front-end layer also includes no toolkit or system header of its own:
# emscripten brings SDL's headers and some POSIX, so compiling alone would
# not tell.
# Usage: em_compile_test.sh <repository> <version>
set -euo pipefail
repo=$1
version=$2
cd "$repo"
if grep -nE '#include <(Q[A-Za-z]*|SDL[A-Za-z_]*\.h|unistd\.h|fcntl\.h|sys/[a-z]+\.h|pthread\.h)>' frontend/*.h frontend/*.cpp; then
  echo "frontend/ includes a toolkit or system header (above)" >&2
  exit 1
fi
if ! command -v em++ >/dev/null; then
  echo "em++ is not installed (Debian's emscripten): skipped"
  exit 77
fi
# Debian's emcc runs its tools with node, which finds their modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sources=$(ls platform/*.cpp lcd/*.cpp game/*.cpp clock/*.cpp device/*.cpp sound/*.cpp store/*.cpp frontend/*.cpp)
# One file first: a failure then says so once, plainly.
first=$(echo "$sources" | head -n1)
em++ -std=c++20 -Wall -Wextra -I. -DKESTRUNE_VERSION="\"$version\"" -c "$first" -o "$out/first.o"
echo "$sources" | tail -n +2 |
  xargs -P2 -I{} sh -c 'em++ -std=c++20 -Wall -Wextra -I. -DKESTRUNE_VERSION="\"$3\"" -c "$1" -o "$2/$(echo "$1" | tr / _).o" ||
    { echo "em++ failed: $1" >&2; exit 255; }' _ {} "$out" "$version"
echo "em++: $(echo "$sources" | wc -l) sources compiled"
