#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program zoomed and on a screen of two pixels per point: Ctrl+Plus
# grows the device window and draws it anew, not stretched; the zoom is there
# again at the next start; F11 fills the screen and Esc leaves full screen
# before it ends the program. With QT_SCALE_FACTOR=2 the device and the splash
# picture are drawn at twice their pixels, not doubled, the device's from the
# moment it opens.
# Usage: zoom_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
export E2E_SCREEN=2560x1440
e2e_start_xvfb

# A picture is pixel-doubled when halving and doubling it again changes
# nothing. The window is shot until it shows that it is not, for up to 10 s
# (a sanitized build paints a new scale slowly), or only once.
not_doubled() {  # geometry what [shots]
  local changed i
  for i in $(seq "${3:-20}"); do
    e2e_screenshot "$E2E_TMP/shot.png"
    convert "$E2E_TMP/shot.png" -crop "$1" +repage "$E2E_TMP/crop.png"
    convert "$E2E_TMP/crop.png" -scale 50% -scale 200% "$E2E_TMP/doubled.png"
    changed=$(compare -metric AE "$E2E_TMP/crop.png" "$E2E_TMP/doubled.png" null: 2>&1 | cut -d' ' -f1 || true)
    [ "${changed%.*}" -gt 1000 ] 2>/dev/null && return 0
    sleep 0.5
  done
  e2e_fail "$2 looks pixel-doubled ($changed pixels differ from its doubled half)"
}

e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form fx fy <"$E2E_TMP/device"
xdotool windowfocus --sync "$form" 2>/dev/null || true
e2e_key ctrl+plus
e2e_wait_size "$form" 1149x624 || e2e_fail "150 %: the window is $(e2e_window_size "$form")"
e2e_key ctrl+plus
e2e_wait_size "$form" 1532x832 || e2e_fail "200 %: the window is $(e2e_window_size "$form")"
read -r fx fy _ _ < <(e2e_geometry "$form")
not_doubled "1532x832+$fx+$fy" "the device at 200 %"
grep -q '^Zoom=200$' "$XDG_CONFIG_HOME/Quillmere/Kestrune.conf" || e2e_fail "the zoom is not in the settings file"

# Full screen, then Esc: out of full screen, still running.
e2e_key F11
e2e_wait_size "$form" 2560x1440 || e2e_fail "F11: the window is $(e2e_window_size "$form")"
e2e_key Escape
e2e_wait_size "$form" 1532x832 || e2e_fail "Esc in full screen: the window is $(e2e_window_size "$form")"
# With no window manager the keyboard may have gone back to the root window
# when the window left full screen.
xdotool windowfocus --sync "$form" 2>/dev/null || true
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "still running 10 s after the second Esc"
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS"

# The next start remembers 200 %: the closed case is 386 x 416 at 200 %.
e2e_start_program "$runtime"
form=$(e2e_play)
e2e_wait_size "$form" 772x832 || e2e_fail "restarted: the closed case is $(e2e_window_size "$form")"
kill "$E2E_PROGRAM_PID"
wait "$E2E_PROGRAM_PID" 2>/dev/null || true

# Two pixels per point, zoom 100 %: the splash picture and the device at twice their pixels.
rm -rf "$XDG_CONFIG_HOME/Quillmere"
QT_SCALE_FACTOR=2 e2e_start_program "$runtime"
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
read -r sx sy sw sh < <(e2e_geometry "$splash")
# The picture's place in the window (24, 56, 198 x 170 points).
not_doubled "396x340+$((sx + 48))+$((sy + 112))" "the splash picture at 2x"
# The device's pictures at 2x are drawn while the splash is up: opened at
# once after PLAY, the device is never shown from stretched 1x pictures.
e2e_wait_settled "$E2E_PROGRAM_PID" >/dev/null
e2e_click $((sx + 244)) $((sy + 616))
form=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00')
read -r fx fy fw fh < <(e2e_geometry "$form")
e2e_click $((fx + 400)) $((fy + 400))
e2e_wait_size "$form" 1532x832 || e2e_fail "2x: the opened device is $(e2e_window_size "$form") pixels"
read -r fx fy fw fh < <(e2e_geometry "$form")
not_doubled "1532x832+$fx+$fy" "the device at 2x, opened at once" 1
echo "zoom e2e: ok"
