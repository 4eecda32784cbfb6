#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The opened device left alone (every segment lit, no timer running, every
# sound channel silent) in the real program under Xvfb: its CPU time and
# wake-ups over $3 seconds, taken once the program has settled (the next
# zoom step drawn ahead).
# Usage: idle.sh <runtime-dir> <bench-dir> [seconds]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
runtime=$1 seconds=${3:-60}

runtime=$(perf_private_runtime "$runtime")
e2e_start_xvfb
e2e_open_device "$runtime" >"$E2E_TMP/device"
pid=$E2E_PROGRAM_PID
xdotool mousemove 0 0  # nothing under the pointer: no hint, no cursor change
e2e_wait_settled "$pid"
echo "load_before=$(perf_load)"
perf_cpu_ms "$pid" "$seconds" | tee "$E2E_TMP/cpu"
echo "load_after=$(perf_load)"
perf_percent_of_core "$E2E_TMP/cpu" "$seconds"
kill "$pid"
