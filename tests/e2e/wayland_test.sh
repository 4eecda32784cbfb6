#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland compositor (weston, in a window of Xvfb),
# chosen by the program itself: the compositor places the windows, input is
# in window coordinates, and a drag is the compositor's interactive move.
# PLAY shows the closed case, a click in its middle opens it, GAME A starts a
# game, and a drag moves the device by the dragged amount. Full screen and
# back brings the device back at once, idle as it is. The splash,
# minimised through Qt's frame, comes back. Dragged by its corner, the device
# grows with its top-left kept.
# Usage: wayland_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
e2e_start_weston
unset QT_QPA_PLATFORM
e2e_start_program "$runtime"

# Reads the windows on the desktop into w h x y until they measure $1 x $2,
# for a while (a slow machine, a sanitized program; $3 tries, 60 unless
# given); false if they never do.
windows_become() {
  local i
  for i in $(seq "${3:-60}"); do
    read -r w h x y < <(e2e_weston_windows)
    [ "$w $h" = "$1 $2" ] && return 0
    sleep 0.2
  done
  return 1
}

# The splash: its 246 x 330 inside Qt's own frame on Wayland (3 px, a title bar).
windows_become 252 363 || e2e_fail "splash is $w x $h: $(cat "$E2E_TMP/program.log")"
# That frame offers Minimise whatever the window asks, and weston keeps no
# list of minimised windows: the splash, the only way on, comes back.
e2e_click $((x + 189)) $((y + 15))      # Minimise
windows_become 252 363 || e2e_fail "minimised, the splash stayed away ($w x $h)"
cx=$((x + 3)) cy=$((y + h - 3 - 330))
e2e_click $((cx + 122)) $((cy + 308))   # PLAY
windows_become 386 416 || e2e_fail "after PLAY $w x $h, expected the closed case alone"
echo "closed case placed at $x $y"

e2e_click $((x + 193)) $((y + 208))     # the middle of the closed case
windows_become 766 416 || e2e_fail "a click in the middle of the case left it $w x $h"
sleep 0.5  # every segment lit
read -r w h x y < <(e2e_weston_windows)
lit=$(e2e_weston_darkness $((x + 75)) $((y + 80)) 230 140)

# Waits up to <tries> x 0.2 s for the screen's top-left corner to show <colour>.
corner_becomes() {
  for _ in $(seq "$2"); do
    e2e_weston_windows >/dev/null
    corner=$(e2e_pixel "$E2E_TMP/weston.png" 2 2)
    [ "$corner" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

# Full screen and back while nothing on the device changes: the window and
# the desktop around it come back at once, not at the device's next repaint,
# which an idle device may not make for many seconds (meanwhile weston showed
# nothing but black).
xdotool key F11
corner_becomes "#453D44" 40 || true
sleep 2  # looked at a while, as the player would
[ "$corner" = "#453D44" ] || e2e_fail "F11 did not cover the screen with the device's window ($corner in its corner)"
xdotool key Escape
windows_become 766 416 8 || e2e_fail "after full screen the desktop shows $w x $h, not the device"
# The desktop around the device is the desktop again, not the black (or red)
# that weston puts behind a full-screen window.
corner_becomes "#208020" 15 || e2e_fail "after full screen the desktop around the device is $corner, not the desktop's colour"

e2e_click $((x + 463)) $((y + 292))     # GAME A
for _ in $(seq 30); do
  read -r w h x y < <(e2e_weston_windows)
  playing=$(e2e_weston_darkness $((x + 75)) $((y + 80)) 230 140)
  [ "$playing" -lt "$lit" ] && break
  sleep 0.2
done
[ "$playing" -lt "$lit" ] || e2e_fail "GAME A did not clear the screen for a game ($lit -> $playing)"

# Drag by the case's frame.
xdotool mousemove $((x + 380)) $((y + 10)) mousedown 1
sleep 0.2
for _ in 1 2 3 4 5 6; do
  xdotool mousemove_relative -- -10 7
  sleep 0.1
done
xdotool mouseup 1
for _ in $(seq 30); do
  read -r w2 h2 x2 y2 < <(e2e_weston_windows)
  [ "$x2 $y2" = "$((x - 60)) $((y + 42))" ] && break
  sleep 0.2
done
[ "$x2 $y2" = "$((x - 60)) $((y + 42))" ] || e2e_fail "dragged from $x $y to $x2 $y2, expected $((x - 60)) $((y + 42))"

# Moved to 40, 30 and its bottom-right corner dragged to 137 %: 1049 x 570
# there. The compositor keeps the top-left for the program's own resize, and
# the growing window is not shown anew for it to place (which it would place
# elsewhere). The zoom is kept once the button is let go.
e2e_drag $((x2 + 380)) $((y2 + 10)) $((40 + 380)) $((30 + 10))
windows_become 766 416 || e2e_fail "moved, the device is $w x $h"
[ "$x $y" = "40 30" ] || e2e_fail "moved to $x $y, expected 40 30"
e2e_drag $((40 + 763)) $((30 + 413)) $((40 + 1046)) $((30 + 500))
windows_become 1049 570 || e2e_fail "resized by the corner to $w x $h, expected 1049 x 570"
[ "$x $y" = "40 30" ] || e2e_fail "resized, the window went to $x $y from 40 30"
grep -qx 'Zoom=137' "$XDG_CONFIG_HOME/Quillmere/Kestrune.conf" || e2e_fail "the zoom is not kept after the resize"
grep -qi "error\|cannot" "$E2E_TMP/program.log" && e2e_fail "$(cat "$E2E_TMP/program.log")"
echo "wayland e2e: ok"
