#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real manual program from the menu, under an X11 window manager: F4
# starts it; F4 again while it runs starts no second one and brings the
# running one forward, on top and active; closed, F4 starts it anew; and it
# keeps running after the program ends.
# Usage: manual_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
# The manual's socket in a private runtime folder, gone with the test.
export XDG_RUNTIME_DIR="$E2E_TMP/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
e2e_start_xvfb
e2e_start_openbox

# The manual programs this test started: theirs is its private config folder.
manuals() {
  local pid
  for pid in $(pgrep -x Manual.EXE); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" && echo "$pid"
  done
  return 0
}
# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
  local i
  for i in $(seq $(($2 * 10))); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}
focus_device() {
  xdotool windowactivate --sync "$form" 2>/dev/null || true
  [ "$(xdotool getactivewindow)" = "$form" ] || e2e_fail "the device window did not become active"
}
# The window on top of the others.
top_window() { xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}'; }

e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form _ _ <"$E2E_TMP/device"
focus_device
e2e_key F4
manual=$(e2e_wait_window 'Simulator - Manual$')
first=$(manuals)
[ "$(wc -w <<<"$first")" = 1 ] || e2e_fail "F4 started $(wc -w <<<"$first") manual programs"
e2e_started "$first"  # it outlives the program, not the test

focus_device
e2e_key F4
sleep 3  # time enough for a second one to start
now=$(manuals)
for pid in $now; do e2e_started "$pid"; done
[ "$now" = "$first" ] || e2e_fail "F4 twice left $(wc -w <<<"$now") manual programs"
wait_for '[ "$(xdotool getactivewindow)" = "$manual" ]' 5 || e2e_fail "the manual did not become active"
[ $(($(top_window))) = "$manual" ] || e2e_fail "the manual is not on top"

e2e_key Escape  # closes the manual, the active window
wait_for '[ -z "$(manuals)" ]' 10 || e2e_fail "Esc did not close the manual"
focus_device
e2e_key F4
wait_for '[ -n "$(manuals)" ]' 10 || e2e_fail "F4 did not start the manual again after it was closed"
again=$(manuals)
e2e_started "$again"
e2e_wait_window 'Simulator - Manual$' >/dev/null  # shown, and so done taking the keyboard
[ "$again" != "$first" ] || e2e_fail "the ended manual's id is still seen"

focus_device
e2e_key Escape  # ends the program
e2e_wait_exit 10 || e2e_fail "Esc did not end the program"
[ "$(manuals)" = "$again" ] || e2e_fail "the manual ended with the program"
echo "manual e2e: ok"
