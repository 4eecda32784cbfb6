#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: the splash shows (no networking library
# loaded), PLAY puts the closed case left of centre, a click opens the device
# with every segment lit but PM, the digits read 12:00, and the device can be
# dragged.
# Usage: startup_test.sh <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1 pictures=$2
e2e_start_xvfb
e2e_start_program "$runtime"

splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
read -r sx sy sw sh < <(e2e_geometry "$splash")
[ "$sw" = 246 ] && [ "$sh" = 330 ] || e2e_fail "splash is ${sw}x${sh}"
e2e_no_error_box || e2e_fail "an error box is on screen at start-up: $(cat "$E2E_TMP/program.log")"
# Only what the splash needs is loaded before it shows: no networking library.
! grep -q libQt6Network "/proc/$E2E_PROGRAM_PID/maps" || e2e_fail "a networking library is loaded at start-up"

e2e_click $((sx + 90 + 32)) $((sy + 296 + 12))   # PLAY
form=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00')
read -r fx fy fw fh < <(e2e_geometry "$form")
[ "$fx $fy $fw $fh" = "257 192 386 416" ] || e2e_fail "closed case at $fx $fy ${fw}x$fh, expected 257 192 386x416"
xdotool search --onlyvisible --name '^About Kestrune\.\.\.$' >/dev/null 2>&1 && e2e_fail "splash still shown after PLAY"

e2e_click $((fx + 200)) $((fy + 200))   # open the case
read -r fx fy fw fh < <(e2e_geometry "$form")
[ "$fw" = 766 ] || e2e_fail "opened width $fw"
shot="$E2E_TMP/opened.png"
e2e_screenshot "$shot"

# Ink of a lit segment is dark on screen; the ink of PM, the one segment left
# clear, is not.
ink_at() {  # component, then its left and top in the window
  read -r ix iy < <(e2e_first_ink "$pictures/$1.bmp")
  e2e_pixel "$shot" $((fx + $2 + ix)) $((fy + $3 + iy))
}
for seg in "Im_Man21 233 92" "Im_Boat3 258 200" "Im_Shark6 562 213" "Im_Miss1 644 81" "Im_TimeAM 89 83"; do
  set -- $seg
  px=$(ink_at "$1" "$2" "$3")
  e2e_is_dark "$px" || e2e_fail "$1 not lit ($px)"
done
px=$(ink_at Im_TimePM 89 95)
e2e_is_dark "$px" && e2e_fail "Im_TimePM lit ($px)"
# 12:00 : the ink of glyph 1 in slot 1, of glyph 2 in slot 2, of 0 in slots 3 and 4.
for slot in "Im_Num1 99" "Im_Num2 113" "Im_Num0 133" "Im_Num0 147"; do
  set -- $slot
  px=$(ink_at "$1" "$2" 83)
  e2e_is_dark "$px" || e2e_fail "digit $1 not shown at $2 ($px)"
done

# Drag by the case's frame: the window follows the mouse.
xdotool mousemove $((fx + 380)) $((fy + 10)) mousedown 1
sleep 0.1
xdotool mousemove $((fx + 330)) $((fy + 40))
sleep 0.1
xdotool mousemove $((fx + 300)) $((fy + 60)) mouseup 1
sleep 0.3
read -r nx ny _ _ < <(e2e_geometry "$form")
[ "$nx $ny" = "$((fx - 80)) $((fy + 50))" ] || e2e_fail "dragged to $nx $ny, expected $((fx - 80)) $((fy + 50))"
e2e_no_error_box || e2e_fail "an error box appeared"
echo "startup e2e: ok"
