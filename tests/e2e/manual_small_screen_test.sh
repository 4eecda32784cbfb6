#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual program on a 1024 x 600 screen, lower than its designed window,
# under a window manager, whose frame is known only once the window is shown:
# the window with its frame lies on the screen, its lower edge in sight.
# Usage: manual_small_screen_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
E2E_SCREEN=1024x600 e2e_start_xvfb
e2e_start_openbox
e2e_start_program "$runtime" ./Manual.EXE
manual=$(e2e_wait_window 'Manual$')
bottom=0
for _ in $(seq 30); do
  sleep 0.2
  read -r x y w h < <(e2e_geometry "$manual")
  bottom=$((y + h))
done
[ "$w" = 860 ] || e2e_fail "the manual is $w wide, not its designed 860"
[ "$bottom" -le 600 ] || e2e_fail "the manual reaches down to $bottom on a screen 600 high"
echo "manual small screen e2e: ok"
