#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kestrune.exe under Wine on Xvfb, in a fresh Wine prefix, measured in one run
# from its trace (KESTRUNE_TRACE, read by bench/perf's trace_report):
#   1. launch to the splash's first paint, against minimal_window.exe, the
#      two launched in turns $LAUNCHES times (the first of each a warm-up),
#      medians;
#   2. the opened device left alone for $IDLE_SECONDS: its timer firings and
#      paints, its CPU time and wake-ups, and Wine's server's CPU time;
#   3. Game A played by keys for $PLAY_SECONDS (Left or Right every 0.1 to
#      0.3 s, GAME A every 2 s): the game timers' lateness against their
#      deadlines, beside bare_timer.exe (a bare high-resolution waitable
#      timer every 25 ms) running meanwhile, and key to repaint.
# "Launch" is the moment before wine is started; "first paint" the end of
# the window's first WM_PAINT. Wine's server is kept running (wineserver -p)
# so each launch finds a running system, as on Windows.
# Usage: bench/windows/run.sh [cross build]   (default: build-windows)
#   TRACE_REPORT: the native build's trace_report (build/bench/perf/trace_report)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
report=$(realpath "${TRACE_REPORT:-build/bench/perf/trace_report}")
launches=${LAUNCHES:-11} idle=${IDLE_SECONDS:-60} play=${PLAY_SECONDS:-60}
source tests/e2e/lib.sh
source bench/perf/lib.sh
for f in "$build/runtime/Kestrune.exe" "$build/bench/windows/minimal_window.exe" \
  "$build/bench/windows/bare_timer.exe" "$report"; do
  [ -f "$f" ] || e2e_fail "no $f (scripts/windows.sh --build; cmake --build build --target trace_report)"
done
bench=$build/bench/windows

# A prefix of the run's own, and Wine's one sound output ALSA's null device
# (without one, the missing device's box would come up at the start).
export WINEPREFIX=$E2E_TMP/prefix WINEDEBUG=-all HOME=$E2E_TMP/home
mkdir -p "$HOME"
printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "/dev/null"\n  format "raw"\n}\n' >"$HOME/.asoundrc"
wineboot -i >/dev/null 2>&1
wineserver -w
e2e_start_xvfb
wineserver -p
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
run=$E2E_TMP/run
cp -r "$build/runtime" "$run"
echo "wine=$(wine --version) load_before=$(perf_load)"

# The pid of this prefix's Wine server (others may run on the machine).
our_server() {
  local pid
  for pid in $(pgrep wineserver); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid" && return 0
  done
  e2e_fail "no Wine server for $WINEPREFIX"
}

# 1. Launches: program $3... in folder $1 traced to $2, until its window
# titled $4 is first painted; prints launch to first paint in ms.
launch() {
  local dir=$1 trace=$2 title=$3 start pid
  shift 3
  rm -f "$trace"
  start=$EPOCHREALTIME
  (cd "$dir" && KESTRUNE_TRACE=$trace exec wine "$@") >/dev/null 2>&1 &
  pid=$!
  perf_exposed_ms "$trace" "$title" "${start/./}" "$report"
  [ "$title" = Minimal ] || kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
: >"$E2E_TMP/program.ms"
: >"$E2E_TMP/minimal.ms"
for turn in $(seq "$launches"); do
  p=$(launch "$run" "$E2E_TMP/launch.trace" 'About Kestrune' Kestrune.exe)
  m=$(launch "$bench" "$E2E_TMP/minimal.trace" Minimal minimal_window.exe 300)
  echo "launch $turn: Kestrune.exe ${p} ms, minimal_window.exe ${m} ms" >&2
  if ((turn > 1)); then
    echo "$p" >>"$E2E_TMP/program.ms"
    echo "$m" >>"$E2E_TMP/minimal.ms"
  fi
done
program=$(perf_median <"$E2E_TMP/program.ms")
minimal=$(perf_median <"$E2E_TMP/minimal.ms")
echo "splash_ms_median=$program"
echo "minimal_ms_median=$minimal"
awk -v p="$program" -v m="$minimal" 'BEGIN {printf "startup_ratio=%.2f\n", p / m}'

# 2. The device opened (PLAY by Return, a click on the case) and left alone.
trace=$E2E_TMP/program.trace
(cd "$run" && KESTRUNE_TRACE=$trace exec wine Kestrune.exe) >/dev/null 2>&1 &
pid=$!
e2e_started "$pid"
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
xdotool windowfocus --sync "$splash"
e2e_key Return
device=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00$')
read -r x y _ < <(e2e_geometry "$device")
e2e_click $((x + 100)) $((y + 200))
xdotool mousemove 0 0
# Settled: its first paints done. (Never quiet by e2e_wait_settled's rule:
# Wine's audio client wakes the sound engine's thread all the while.)
sleep 5
server=$(our_server)
from=$(wc -l <"$trace")
server_before=$(e2e_cpu_ms "$server")
perf_cpu_ms "$pid" "$idle" | tee "$E2E_TMP/cpu"
server_after=$(e2e_cpu_ms "$server")
perf_percent_of_core "$E2E_TMP/cpu" "$idle"
echo "wineserver_cpu_ms=$(awk -v a="$server_after" -v b="$server_before" 'BEGIN {print a - b}')"
# What the program did meanwhile, from its trace.
tail -n +$((from + 1)) "$trace" | head -n $(($(wc -l <"$trace") - from)) >"$E2E_TMP/idle.records"
echo "idle_seconds=$idle"
awk '$2 == "fire" {n[$3]++} END {for (t in n) printf "idle_fired_%s=%d\n", t, n[t]}' "$E2E_TMP/idle.records"
echo "idle_firings=$(awk '$2 == "fire"' "$E2E_TMP/idle.records" | wc -l)"
echo "idle_paints=$(awk '$2 == "paint"' "$E2E_TMP/idle.records" | wc -l)"

# 3. Game A by keys, the bare timer running meanwhile.
xdotool windowfocus --sync "$device" 2>/dev/null || true
e2e_key a
from=$(wc -l <"$trace")
(cd "$bench" && exec wine bare_timer.exe "$E2E_TMP/bare.trace" 25 "$play") >/dev/null 2>&1 &
bare=$!
script=$E2E_TMP/play.xdo
: >"$script"
perf_play_script "$play" "$script" "key a" 2000
xdotool "$script"
wait "$bare"
echo "load_after=$(perf_load)"
# The play's records, after the trace's header line.
{ head -n1 "$trace"; tail -n +$((from + 1)) "$trace"; } >"$E2E_TMP/play.trace"
"$report" firing "$E2E_TMP/play.trace" | sed 's/^/game_/'
"$report" firing "$E2E_TMP/bare.trace" | grep '^firing' | sed 's/^/bare_/'
awk -F= '$1 == "game_firing_p99_ms" {g = $2} $1 == "bare_firing_p99_ms" {b = $2}
  END {if (b > 0) printf "lateness_p99_ratio=%.2f\n", g / b}' <("$report" firing "$E2E_TMP/play.trace" |
  sed 's/^/game_/'; "$report" firing "$E2E_TMP/bare.trace" | sed 's/^/bare_/')
"$report" keys "$E2E_TMP/play.trace" 37 39
"$report" paints "$E2E_TMP/play.trace"
