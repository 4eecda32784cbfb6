#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's device window kept wholly on a screen of 1600 x 1000, on
# an X server with no window manager and then under openbox: remembered at
# 800, 500, two Ctrl+Plus grow it around its centre and move it back whole
# (1532 x 832 at 68, 168), the settings file following it, and the next start
# shows it there; moved to 700, 100, its corner dragged to the bottom of the
# screen grows it only as far as the right edge allows (117 %).
# Usage: place_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
export E2E_SCREEN=1600x1000
e2e_start_xvfb
conf="$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"

kept_place() {  # left top: waits for them in the settings file
  for _ in $(seq 30); do
    grep -qx "Left=$1" "$conf" && grep -qx "Top=$2" "$conf" && return 0
    sleep 0.1
  done
  return 1
}

place_on() {  # the desktop's name
  local form fx fy
  rm -rf "$XDG_CONFIG_HOME/Quillmere"
  mkdir -p "$XDG_CONFIG_HOME/Quillmere"
  printf '[View]\nZoom=100\nLeft=800\nTop=500\n' >"$conf"
  e2e_open_device "$runtime" >"$E2E_TMP/device"
  read -r form fx fy <"$E2E_TMP/device"
  e2e_wait_geometry "$form" "800 500 766 416" || e2e_fail "$1: opened at $(e2e_geometry "$form"), not at 800 500"
  xdotool windowfocus --sync "$form" 2>/dev/null || true
  e2e_key ctrl+plus
  e2e_key ctrl+plus
  e2e_wait_geometry "$form" "68 168 1532 832" || e2e_fail "$1: zoomed to $(e2e_geometry "$form"), expected 68 168 1532 832"
  kept_place 68 168 || e2e_fail "$1: the place kept is not where the zoom put it: $(cat "$conf")"

  kill "$E2E_PROGRAM_PID"
  wait "$E2E_PROGRAM_PID" 2>/dev/null || true
  e2e_start_program "$runtime"
  form=$(e2e_play)
  e2e_wait_geometry "$form" "68 168 772 832" || e2e_fail "$1: restarted at $(e2e_geometry "$form"), expected 68 168"
  e2e_click $((68 + 386)) $((168 + 416))
  e2e_wait_geometry "$form" "68 168 1532 832" || e2e_fail "$1: opened to $(e2e_geometry "$form")"
  xdotool windowfocus --sync "$form" 2>/dev/null || true
  e2e_key ctrl+0
  e2e_wait_geometry "$form" "451 376 766 416" || e2e_fail "$1: Ctrl+0 put it at $(e2e_geometry "$form")"

  # Moved by its case to 700, 100, then the corner pulled to the screen's bottom.
  e2e_drag $((451 + 500)) $((376 + 12)) $((700 + 500)) $((100 + 12))
  e2e_wait_geometry "$form" "700 100 766 416" || e2e_fail "$1: moved to $(e2e_geometry "$form"), expected 700 100"
  e2e_drag $((700 + 763)) $((100 + 413)) 1500 999
  e2e_wait_geometry "$form" "700 100 896 487" || e2e_fail "$1: resized to $(e2e_geometry "$form"), expected 896 x 487 at 700 100"
  e2e_no_error_box || e2e_fail "$1: an error box appeared"
  kill "$E2E_PROGRAM_PID"
  wait "$E2E_PROGRAM_PID" 2>/dev/null || true
}

place_on bare
e2e_start_openbox
place_on openbox
echo "place e2e: ok"
