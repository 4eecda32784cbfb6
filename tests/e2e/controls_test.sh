#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keys and the drawn arrows in the real program under Xvfb: Return presses
# PLAY and opens the case, `a` held shows Game A's best and released starts
# Game A, `r` resets, `b` starts Game B, a click on the drawn left arrow moves
# the boat, `p` freezes the screen and resumes it, and F4 held starts the
# manual program once (a stand-in that counts its starts, in a copy of the
# runtime folder).
# Usage: controls_test.sh <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
runtime="$E2E_TMP/runtime" pictures=$2
cp -rL "$1" "$runtime"
starts="$E2E_TMP/manual-starts"
printf '#!/bin/sh\necho started >>"%s"\n' "$starts" >"$runtime/Manual.EXE"
chmod +x "$runtime/Manual.EXE"
mkdir -p "$XDG_CONFIG_HOME/Quillmere"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\r\n"HiScoreA"="121"\r\n' \
  >"$XDG_CONFIG_HOME/Quillmere/Kestrune.reg"

e2e_start_xvfb
e2e_start_program "$runtime"
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
xdotool windowactivate --sync "$splash" 2>/dev/null || xdotool windowfocus --sync "$splash" 2>/dev/null || true
e2e_key Return
form=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00')
xdotool windowfocus --sync "$form" 2>/dev/null || true
read -r fx fy fw _ < <(e2e_geometry "$form")
[ "$fw" = 386 ] || e2e_fail "PLAY by Return: the case is $fw wide"
e2e_key Return
sleep 0.3
read -r fx fy fw _ < <(e2e_geometry "$form")
[ "$fw" = 766 ] || e2e_fail "Return did not open the case: $fw wide"

shot="$E2E_TMP/controls.png"
lit() { e2e_lit "$shot" "$pictures" "$fx" "$fy" "$@"; }  # component left top, on the last screenshot
digits() { e2e_digits "$shot" "$pictures" "$fx" "$fy" 99 113 133 147; }
device_area() { convert "$shot" -crop "766x416+$fx+$fy" +repage rgb:- | md5sum; }

xdotool keydown a
sleep 1.5                               # long enough for the key to repeat
e2e_screenshot "$shot"
lit Im_GameA 91 213 || e2e_fail "a held: no Game A mark"
[ "$(digits)" = "_121" ] || e2e_fail "a held: the best shown is $(digits)"
xdotool keyup a
sleep 0.3
e2e_screenshot "$shot"
lit Im_Boat1 147 200 && lit Im_Boat4 465 199 || e2e_fail "a released: no Game A boats at 1 and 4"

e2e_key r                               # the reset hole: every segment lit
e2e_key b                               # Game B: the one boat at 4
e2e_click $((fx + 111)) $((fy + 326))   # the drawn left arrow
e2e_screenshot "$shot"
lit Im_Boat3 258 200 || e2e_fail "a click on the left arrow did not move the boat to 3"
lit Im_Boat4 465 199 && e2e_fail "the boat is still shown at 4 after the click"

e2e_key p
e2e_screenshot "$shot"
paused=$(device_area)
sleep 1.5                               # nine ticks' worth
e2e_screenshot "$shot"
[ "$(device_area)" = "$paused" ] || e2e_fail "p did not freeze the screen"
e2e_key p
sleep 1.5
e2e_screenshot "$shot"
[ "$(device_area)" != "$paused" ] || e2e_fail "p again did not resume the game"

xdotool keydown F4
sleep 2                                 # some thirty automatic repeats
xdotool keyup F4
sleep 1
[ "$(wc -l <"$starts" 2>/dev/null || echo 0)" = 1 ] ||
  e2e_fail "F4 held started the manual $(wc -l <"$starts" 2>/dev/null || echo 0) times"
e2e_no_error_box || e2e_fail "an error box appeared: $(cat "$E2E_TMP/program.log")"
echo "controls e2e: ok"
