#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kestrune.exe under Wine on Xvfb (Wine's windows are X11 windows): the
# splash, PLAY by Return, the case opened by a click and pixel-equal at 100 %
# to the Linux window's picture of it, and a game by keys changing the screen.
# Usage: window_test.sh <folder of Kestrune.exe> <the native build's web-reference folder>
# WINEPREFIX names a prefix made already (scripts/windows.sh makes one).
source "$(dirname "$0")/../e2e/lib.sh"
exe_dir=$1
reference=$2/opened@1x.png
[ -f "$exe_dir/Kestrune.exe" ] || e2e_fail "no Kestrune.exe in $exe_dir"
[ -f "$reference" ] || e2e_fail "no reference picture $reference"
export WINEDEBUG=-all
e2e_start_xvfb
e2e_start_program "$exe_dir" wine Kestrune.exe

# Wine's first start in a prefix may take its time.
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
e2e_screenshot "$E2E_TMP/splash.png"
xdotool windowfocus --sync "$splash"
e2e_key Return
device=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00$')
e2e_wait_gone "$splash" || e2e_fail "the splash stayed after PLAY"

# The device's own window, at 100 %: the closed case, then opened by a click on it.
read -r x y _ < <(e2e_geometry "$device")
e2e_click $((x + 100)) $((y + 200))
shot() { import -window "$device" "$E2E_TMP/device.png" 2>/dev/null; }
same() { [ "$(compare -metric AE "$E2E_TMP/device.png" "$reference" null: 2>&1)" = 0 ]; }
for _ in $(seq 100); do
  shot && same && break
  sleep 0.1
done
same || e2e_fail "the opened device differs from the Linux window's: $(compare -metric AE "$E2E_TMP/device.png" "$reference" null: 2>&1) pixels"
cp "$E2E_TMP/device.png" "$E2E_TMP/opened.png"

# Game A by its key: the screen shows a game, no longer every segment.
xdotool windowfocus --sync "$device"
e2e_key a
for _ in $(seq 50); do
  shot && ! same && break
  sleep 0.1
done
same && e2e_fail "Game A by its key changed nothing"
echo "PASS"
