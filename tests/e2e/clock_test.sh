#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb shows the computer's local time after a release
# of the Time button, read back from a screenshot.
# Usage: clock_test.sh <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1 pictures=$2
e2e_start_xvfb
read -r form fx fy < <(e2e_open_device "$runtime")
before=$(date +%-I:%M)
e2e_click $((fx + 537)) $((fy + 293))   # Time
sleep 0.5
shot="$E2E_TMP/clock.png"
e2e_screenshot "$shot"
after=$(date +%-I:%M)
shown=""
for slot in 99 113 133 147; do shown+=$(e2e_read_digit "$shot" "$pictures" $((fx + slot)) $((fy + 83))); done
# "_930" for 9:30, "1245" for 12:45
expect() { local t=${1/:/}; printf '%4s' "$t" | tr ' ' _; }
[ "$shown" = "$(expect "$before")" ] || [ "$shown" = "$(expect "$after")" ] ||
  e2e_fail "the clock shows $shown, the computer's time is $before"
e2e_no_error_box || e2e_fail "an error box appeared"
echo "clock e2e: ok ($shown)"
