#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's device window resized by its border, on an X server with
# no window manager and then under openbox (1280 x 800): moved to 40, 30, its
# bottom-right corner dragged to 137 % makes the window 1049 x 570 there, and
# the zoom is in the settings file once the button is let go; moved to the
# screen's corner and dragged past the screen's, it stops at the most the
# screen holds, 167 % (1279 x 695), and the next start shows the closed case
# at that zoom. Screenshots after each resize are left in E2E_KEEP, if given.
# Usage: resize_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
conf="$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"

resize_on() {  # the desktop's name
  local form fx fy
  rm -rf "$XDG_CONFIG_HOME/Quillmere"
  e2e_open_device "$runtime" >"$E2E_TMP/device"
  read -r form fx fy <"$E2E_TMP/device"
  e2e_wait_size "$form" 766x416 || e2e_fail "$1: the opened device is $(e2e_window_size "$form")"

  # Moved by its case to 40, 30, where 137 % fits the screen.
  e2e_drag $((fx + 500)) $((fy + 12)) 540 42
  e2e_wait_geometry "$form" "40 30 766 416" || e2e_fail "$1: moved to $(e2e_geometry "$form"), expected 40 30"
  # The corner, pressed 3 px inside: the window's corner follows 3 px past the pointer.
  e2e_drag $((40 + 763)) $((30 + 413)) $((40 + 1046)) $((30 + 500))
  e2e_wait_geometry "$form" "40 30 1049 570" || e2e_fail "$1: resized to $(e2e_geometry "$form"), expected 40 30 1049 570"
  for _ in $(seq 30); do grep -qx 'Zoom=137' "$conf" && break; sleep 0.1; done
  grep -qx 'Zoom=137' "$conf" || e2e_fail "$1: the zoom is not kept: $(cat "$conf")"
  sleep 1  # the new scale drawn
  e2e_screenshot "$E2E_TMP/$1-137.png"

  # Moved by its case to the screen's corner, then the corner dragged past the screen's.
  e2e_drag 540 42 500 12
  e2e_wait_geometry "$form" "0 0 1049 570" || e2e_fail "$1: moved to $(e2e_geometry "$form"), expected 0 0"
  e2e_drag 1046 567 1279 799
  e2e_wait_geometry "$form" "0 0 1279 695" || e2e_fail "$1: resized to $(e2e_geometry "$form"), expected the most, 0 0 1279 695"
  for _ in $(seq 30); do grep -qx 'Zoom=167' "$conf" && break; sleep 0.1; done
  grep -qx 'Zoom=167' "$conf" || e2e_fail "$1: the largest zoom is not kept: $(cat "$conf")"
  sleep 1
  e2e_screenshot "$E2E_TMP/$1-167.png"
  e2e_no_error_box || e2e_fail "$1: an error box appeared"

  xdotool windowfocus --sync "$form" 2>/dev/null || true
  e2e_key Escape
  e2e_wait_exit 10 || e2e_fail "$1: Esc did not end the program"
  e2e_start_program "$runtime"
  form=$(e2e_play)
  e2e_wait_size "$form" 645x695 || e2e_fail "$1: restarted, the closed case is $(e2e_window_size "$form"), not 645x695"
  kill "$E2E_PROGRAM_PID"
  wait "$E2E_PROGRAM_PID" 2>/dev/null || true
}

resize_on bare
e2e_start_openbox
resize_on openbox
echo "resize e2e: ok"
