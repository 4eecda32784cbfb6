#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A minute (or $4 seconds) of play in the real program under Xvfb, the game
# tick held at $3 ms by the measurement build's hook. With a trace file as $5
# the program traces (timer firings, keys, paints); without one it runs as
# shipped and its CPU time and peak memory are taken.
# PERF_ZOOM, PERF_FULL_SCREEN and E2E_SCREEN (lib.sh) play it zoomed, full
# screen, on another screen size.
# Usage: play.sh <runtime-dir> <bench-dir> <tick-ms> <seconds> [trace-file]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
runtime=$1 bench=$(realpath "$2") tick=$3 seconds=$4 trace=${5:-}

runtime=$(perf_private_runtime "$runtime")
e2e_start_xvfb
perf_zoom_setting
export KESTRUNE_BENCH_TICK=$tick
[ -n "$trace" ] && export KESTRUNE_TRACE=$trace
rusage="$E2E_TMP/rusage"
# In this shell, not a subshell, so the program's pid is known here.
e2e_open_device "$runtime" /usr/bin/time -v -o "$rusage" ./kestrune >"$E2E_TMP/device"
read -r form _ <"$E2E_TMP/device"
pid=$(perf_child_pid "$E2E_PROGRAM_PID") || e2e_fail "program not started"
perf_full_screen "$form"

echo "load_before=$(perf_load)"
if [ -n "$trace" ]; then
  perf_play "$seconds" "$form"
else
  perf_play "$seconds" "$form" &
  player=$!
  perf_cpu_ms "$pid" "$seconds" | tee "$E2E_TMP/cpu"
  wait "$player"
  perf_percent_of_core "$E2E_TMP/cpu" "$seconds"
fi
echo "load_after=$(perf_load)"
kill "$pid"
wait "$E2E_PROGRAM_PID" 2>/dev/null || true
awk -F': ' '/Maximum resident set size/ {print "peak_rss_kb=" $2}' "$rusage"
if [ -n "$trace" ]; then
  "$bench/trace_report" firing "$trace"
  "$bench/trace_report" firing "$trace" TimerGioco | sed 's/^firing/tick_firing/'
  "$bench/trace_report" keys "$trace"
  "$bench/trace_report" paints "$trace"
fi
