#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The timer driver alone under Xvfb: one timer at $3 ms repainting a small
# rectangle for $4 seconds (driver_bench), traced; prints the firing error
# and the CPU time of the whole process after its first second.
# Usage: driver.sh <bench-dir> <trace-file> <interval-ms> [seconds]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
bench=$(realpath "$1") trace=$2 interval=$3 seconds=${4:-60}

e2e_start_xvfb
echo "load_before=$(perf_load)"
KESTRUNE_TRACE=$trace "$bench/driver_bench" "$interval" "$seconds" 2>/dev/null &
pid=$!
sleep 1
perf_cpu_ms "$pid" $((seconds - 2)) | tee "$E2E_TMP/cpu"
wait "$pid"
echo "load_after=$(perf_load)"
perf_percent_of_core "$E2E_TMP/cpu" $((seconds - 2))
"$bench/trace_report" firing "$trace" Tick
