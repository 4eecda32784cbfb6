#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a desktop without xdg-open, F2 shows the readme in a window of the
# program's own, with the file's text; Esc closes that window, not the program.
# Usage: text_fallback_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
e2e_start_openbox

# A PATH that holds no program to open documents with.
mkdir -p "$E2E_TMP/nobin"
e2e_open_device "$runtime" env PATH="$E2E_TMP/nobin" ./kestrune >"$E2E_TMP/device"
read -r form _ _ <"$E2E_TMP/device"
xdotool windowactivate --sync "$form" 2>/dev/null || true
e2e_key F2
text=$(e2e_wait_window '^readme\.txt$')
[ "$(xdotool getactivewindow)" = "$text" ] || e2e_fail "the readme's window is not active"
read -r _ _ w h < <(e2e_geometry "$text")
((w >= 400 && h >= 300)) || e2e_fail "the readme's window is ${w}x$h"
e2e_key Escape
e2e_wait_gone '^readme\.txt$' || e2e_fail "Esc did not close the readme's window"
kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || e2e_fail "Esc in the readme's window ended the program"
echo "text fallback e2e: ok"
