#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under an X11 window manager (openbox): nothing of the
# device is mapped before PLAY, the titles are the windows' own captions,
# closing the splash through the window manager ends the program, PLAY puts
# the closed case at its place, and a drag (the window manager's move) moves
# the device by the dragged amount and, ending on the closed case, opens it;
# the place dragged to is where PLAY shows the device at the next start,
# unless it is no longer on the screen.
# Usage: window_manager_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
e2e_start_openbox

title() { xprop -id "$1" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//'; }

# Closing the splash (Alt+F4, the window manager's close) ends the program.
e2e_start_program "$runtime"
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
[ "$(title "$splash")" = "About Kestrune..." ] || e2e_fail "splash titled '$(title "$splash")'"
mapped=$(xdotool search --onlyvisible --name 'Kestrune \(Vorlanth\) Simulator' 2>/dev/null || true)
[ -z "$mapped" ] || e2e_fail "the device window is mapped before PLAY"
xdotool windowactivate --sync "$splash" key alt+F4
e2e_wait_exit 10 || e2e_fail "the program still runs after its splash was closed"
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS after the splash was closed"

# PLAY, then a drag of the closed case.
e2e_start_program "$runtime"
form=$(e2e_play)
! grep -q "^Left=-\?[0-9]" "$XDG_CONFIG_HOME/Quillmere/Kestrune.conf" || e2e_fail "a place was stored before any drag"
[ "$(title "$form")" = "Kestrune (Vorlanth) Simulator 1.00" ] || e2e_fail "device titled '$(title "$form")'"
read -r fx fy fw fh < <(e2e_geometry "$form")
[ "$fx $fy $fw $fh" = "257 192 386 416" ] || e2e_fail "closed case at $fx $fy ${fw}x$fh, expected 257 192 386x416"
xdotool mousemove $((fx + 200)) $((fy + 200)) mousedown 1
sleep 0.2
for _ in 1 2 3 4 5 6; do
  xdotool mousemove_relative -- 10 7
  sleep 0.1
done
xdotool mouseup 1
for _ in $(seq 30); do
  read -r nx ny nw _ < <(e2e_geometry "$form")
  [ "$nx $ny $nw" = "$((fx + 60)) $((fy + 42)) 766" ] && break
  sleep 0.2
done
[ "$nx $ny" = "$((fx + 60)) $((fy + 42))" ] || e2e_fail "dragged to $nx $ny, expected $((fx + 60)) $((fy + 42))"
[ "$nw" = 766 ] || e2e_fail "a drag ending on the closed case left it closed"
e2e_no_error_box || e2e_fail "an error box appeared"

conf="$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"
grep -qx "Left=$nx" "$conf" && grep -qx "Top=$ny" "$conf" || e2e_fail "the place dragged to is not remembered: $(cat "$conf")"
play_again() {
  xdotool windowactivate --sync "$form" key Escape
  e2e_wait_exit 10 || e2e_fail "Esc did not end the program"
  e2e_start_program "$runtime"
  form=$(e2e_play)
  read -r fx fy fw _ < <(e2e_geometry "$form")
}
play_again
[ "$fx $fy $fw" = "$nx $ny 386" ] || e2e_fail "PLAY put the case at $fx $fy ${fw} wide, not where it was dragged to ($nx $ny)"
sed -i 's/^Left=-\?[0-9][0-9]*$/Left=5000/' "$conf"
play_again
[ "$fx $fy" = "257 192" ] || e2e_fail "a place off the screen was taken: $fx $fy"
echo "window manager e2e: ok"
