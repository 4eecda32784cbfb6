#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with a hostile score file: a FIFO under its name, or its
# lock held by another program. Either way the splash comes up at once (a
# blocking open or lock would keep it away for good); the FIFO is reported as
# a failed read and left as it is.
# Usage: hostile_store_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
store="$XDG_CONFIG_HOME/Quillmere/Kestrune.reg"
mkdir -p "$(dirname "$store")"

# Starts the program and waits for its splash; says how long that took.
start_to_splash() {
  local started=$(date +%s%N)
  e2e_start_program "$runtime"
  e2e_wait_window '^About Kestrune\.\.\.$' >/dev/null
  echo "$1: splash after $(( ($(date +%s%N) - started) / 1000000 )) ms"
}

stop_program() {
  kill "$E2E_PROGRAM_PID" 2>/dev/null || true
  wait "$E2E_PROGRAM_PID" 2>/dev/null || true
}

mkfifo "$store"
start_to_splash "a FIFO as the score file"
e2e_wait_window '^Kestrune \(Vorlanth\) Simulator$' >/dev/null   # the error box
grep -q "kestrune: Failed to get data for 'HiscoreA'" "$E2E_TMP/program.log" ||
  e2e_fail "the FIFO was not reported: $(cat "$E2E_TMP/program.log")"
[ -p "$store" ] || e2e_fail "the FIFO was replaced"
stop_program

rm "$store"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n"HiScoreA"="7"\n' >"$store"
# The holder becomes the sleep itself, so ending it ends the lock (and the
# test's output pipe is not held open by an orphan).
( exec 9<"$store"; flock 9; touch "$E2E_TMP/locked"; exec sleep 120 ) >/dev/null 2>&1 &
e2e_started $!
for _ in $(seq 100); do [ -e "$E2E_TMP/locked" ] && break; sleep 0.05; done
[ -e "$E2E_TMP/locked" ] || e2e_fail "the lock was not taken"
start_to_splash "the score file locked by another program"
sleep 0.5
e2e_no_error_box || e2e_fail "an error box at start-up: $(cat "$E2E_TMP/program.log")"
stop_program
echo "hostile store e2e: ok"
