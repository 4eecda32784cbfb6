#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program writing into a pipe nobody reads any more (kestrune 2>&1 |
# head -n 1): the message about the settings file at start and the one each
# mute writes to a read-only settings file meet the closed pipe; they are
# dropped and the program runs on, never ended by the signal.
# Usage: closed_pipe_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb

conf="$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"
mkdir -p "$(dirname "$conf")"
printf '[Keys]\nJump=J\n' >"$conf"
chmod 0444 "$conf"
# The FIFO's only reader is closed before the program starts.
mkfifo "$E2E_TMP/pipe"
exec {reader}<>"$E2E_TMP/pipe"
exec {writer}>"$E2E_TMP/pipe"
exec {reader}<&-
e2e_open_device "$runtime" bash -c "exec ./kestrune >&$writer 2>&$writer" >"$E2E_TMP/device"
exec {writer}>&-
read -r form _ _ <"$E2E_TMP/device"
xdotool windowfocus --sync "$form" 2>/dev/null || true
e2e_key m
e2e_key m
sleep 0.5
! e2e_wait_exit 1 || e2e_fail "the program ended with status $E2E_EXIT_STATUS"
echo "closed pipe e2e: ok"
