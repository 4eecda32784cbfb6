#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cd build
# --no-tests=error: a run that finds no test fails instead of passing quietly.
ctest --output-on-failure --no-tests=error -j2 --timeout 600
