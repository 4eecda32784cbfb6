#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program alone (no tests), and starts
# the simulator in its runtime folder, where it finds its sounds and side
# files. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_TYPE=${BUILD_TYPE:-Release} scripts/setup.sh --program build-release
cd build-release/runtime
exec ./kestrune "$@"
