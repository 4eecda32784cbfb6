#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an X server with no window manager, the pointer away
# from its windows: the splash takes the keyboard by itself, so Return presses
# PLAY; F1 on the device shows the author window, which has no close box
# there, and Esc closes it while the program runs on, the device taking the
# keyboard back.
# Usage: bare_server_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
# The server starts with the pointer in the middle, over the centred splash.
xdotool mousemove 1270 790
e2e_start_program "$runtime"

# Waits up to $2 seconds for the keyboard to go to window $1.
focus_becomes() {
  local i
  for i in $(seq $(($2 * 10))); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
focus_becomes "$splash" 5 || e2e_fail "the splash did not take the keyboard"
e2e_key Return
form=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00')
focus_becomes "$form" 5 || e2e_fail "the device window did not take the keyboard"

e2e_key F1
about=$(e2e_wait_window '^About the author\.\.\.$')
focus_becomes "$about" 5 || e2e_fail "the author window did not take the keyboard"
e2e_key Escape
e2e_wait_gone '^About the author\.\.\.$' || e2e_fail "Esc left the author window open"
e2e_wait_exit 1 && e2e_fail "Esc on the author window ended the program (status $E2E_EXIT_STATUS)"
xdotool search --onlyvisible --name '^Kestrune \(Vorlanth\) Simulator 1\.00' >/dev/null || e2e_fail "the device window went"
# Nobody else hands the keyboard back: the device takes it, and its keys work on.
focus_becomes "$form" 5 || e2e_fail "after Esc the keyboard is with $(xdotool getwindowfocus 2>/dev/null), not the device"
e2e_key F1
focus_becomes "$(e2e_wait_window '^About the author\.\.\.$')" 5 || e2e_fail "F1 after Esc did not show the author window"
echo "bare server e2e: ok"
