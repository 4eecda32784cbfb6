#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The opened device with a game pad attached, in the real program under Xvfb.
# No real pad can be attached here: the measurement main's stand-in
# (KESTRUNE_BENCH_PAD, bench/perf/bench_pad.h) plugs in a virtual pad whose
# device node is a FIFO, watched as a real pad's node is; this script writes
# the pad's presses into the stand-in, which wakes that node after each.
#   idle: the pad left alone for $4 seconds: CPU time and wake-ups, as idle.sh.
#   play: $5 seconds of play by the pad, the game tick held at $4 ms and the
#     program tracing into $6: GAME A every 2 s, Left or Right every 0.1 to
#     0.3 s, each held 50 ms. Reports press to repaint (trace_report pads);
#     the log of the presses is kept beside the trace, <trace>.presses.
# Usage: pad.sh <runtime-dir> <bench-dir> idle [seconds]
#        pad.sh <runtime-dir> <bench-dir> play <tick-ms> <seconds> <trace-file>
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
runtime=$1 bench=$(realpath "$2") mode=$3
case $mode in
  idle) seconds=${4:-60} ;;
  play)
    seconds=$5 trace=$6
    export KESTRUNE_BENCH_TICK=$4 KESTRUNE_TRACE=$6
    ;;
  *) e2e_fail "usage: pad.sh <runtime-dir> <bench-dir> idle [seconds] | play <tick-ms> <seconds> <trace-file>" ;;
esac

# Writes a press or release, "down a" or "up dpleft", to the pad's node, and
# its realtime in microseconds, taken just before, to the presses log.
pad_command() {
  local now=${EPOCHREALTIME/[.,]/}
  echo "$1 $2" >&"$pad"
  echo "$now $1 $2" >&"$presses"
}

# Waits $1 seconds (such as 0.25) without starting a process: a read that
# times out on a FIFO nobody writes to.
pad_wait() { read -r -t "$1" -u "$never" _ || true; }

# Plays for $1 seconds by the pad, as perf_play does by the keyboard and mouse.
pad_play() {
  local ms=0 next_game=0 button pause rest
  while ((ms < $1 * 1000)); do
    if ((ms >= next_game)); then
      button=a
      next_game=$((ms + 2000))
    elif ((RANDOM % 2)); then
      button=dpleft
    else
      button=dpright
    fi
    pause=$((100 + RANDOM % 200))
    pad_command down "$button"
    pad_wait 0.05
    pad_command up "$button"
    printf -v rest '0.%03d' $((pause - 50))
    pad_wait "$rest"
    ms=$((ms + pause))
  done
}

runtime=$(perf_private_runtime "$runtime")
e2e_start_xvfb
export KESTRUNE_BENCH_PAD=$E2E_TMP/pad
mkfifo "$KESTRUNE_BENCH_PAD" "$E2E_TMP/never"
e2e_open_device "$runtime" >"$E2E_TMP/device"
pid=$E2E_PROGRAM_PID
xdotool mousemove 0 0  # nothing under the pointer: no hint, no cursor change
# The program watches the pad's stand-in node as a real pad's (and keeps a writer of its own).
[ "$(find /proc/"$pid"/fd -lname "$KESTRUNE_BENCH_PAD.node" | wc -l)" -ge 2 ] || e2e_fail "the pad's node is not open"
e2e_wait_settled "$pid"

echo "load_before=$(perf_load)"
if [ "$mode" = idle ]; then
  perf_cpu_ms "$pid" "$seconds" | tee "$E2E_TMP/cpu"
  echo "load_after=$(perf_load)"
  perf_percent_of_core "$E2E_TMP/cpu" "$seconds"
  kill "$pid"
  exit 0
fi
exec {pad}>"$KESTRUNE_BENCH_PAD" {presses}>"$trace.presses" {never}<>"$E2E_TMP/never"
pad_play "$seconds"
echo "load_after=$(perf_load)"
kill "$pid"
"$bench/trace_report" firing "$trace" TimerGioco | sed 's/^firing/tick_firing/'
"$bench/trace_report" pads "$trace" "$trace.presses"
