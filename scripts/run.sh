#!/usr/bin/env bash
# Installs what is missing, builds, and starts the simulator in its runtime
# folder, where it finds its sounds and side files.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=${BUILD_TYPE:-Release} scripts/setup.sh build-release
cd build-release/runtime
exec ./kestrune
