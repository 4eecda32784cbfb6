#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Esc, the menu's Exit key, ends the real program in the middle of a game,
# with timers running and sounds loaded: it ends within seconds with status 0
# and, built with the sanitizers, no report on stderr (the leak check runs at
# that exit, and at no other: the other tests end the program with a signal).
# Usage: exit_test.sh <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
# Into a file, not through <(...): the program must be this shell's own child
# for its exit status to be read.
e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form fx fy <"$E2E_TMP/device"

xdotool windowfocus --sync "$form" 2>/dev/null || true
e2e_click $((fx + 501)) $((fy + 293))   # Game B
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "still running 10 s after Esc"
log="$E2E_TMP/program.log"
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "exit status $E2E_EXIT_STATUS after Esc: $(cat "$log")"
grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$log" && e2e_fail "a sanitizer report: $(cat "$log")"
echo "exit e2e: ok"
