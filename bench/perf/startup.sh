#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Launch to first paint on screen, the program's splash window against the
# minimal Qt Widgets program's window, both launched $3 times in turn in one
# Xvfb (the first launch of each is a warm-up and is not counted), medians. "On
# screen" is the end of the window's first expose, when Qt has painted it
# and flushed it to the X server, from the trace; launch is the moment
# before exec. The minimal program's peak resident memory is taken by
# /usr/bin/time -v on each of its launches.
# Usage: startup.sh <runtime-dir> <bench-dir> [launches]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
runtime=$(realpath "$1") bench=$(realpath "$2") launches=${3:-11}

runtime=$(perf_private_runtime "$runtime")
e2e_start_xvfb
export XDG_CONFIG_HOME="$E2E_TMP/config" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME"

# Runs the command $4... in folder $1 with a trace to $2 until its window
# titled $3 is exposed; prints launch-to-exposed in milliseconds.
launch() {
  local dir=$1 trace=$2 title=$3 pid
  shift 3
  rm -f "$trace"
  (cd "$dir" && echo "$EPOCHREALTIME" >"$trace.launch" && KESTRUNE_TRACE=$trace exec "$@") \
    >/dev/null 2>&1 &
  pid=$!
  perf_exposed_ms "$trace" "$title" "$(tr -d . <"$trace.launch")" "$bench/trace_report"
  # The yardstick quits by itself, so /usr/bin/time can write its figures.
  [ "$title" = Minimal ] || kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The libraries the program links beyond the yardstick's (the sound
# libraries and libjpeg, with all they load in turn): a third variant runs
# the yardstick with them preloaded, to tell their share of the difference.
own_libs() { readelf -d "$1" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' | sort; }
extra_libs=$(comm -23 <(own_libs "$runtime/kestrune") <(own_libs "$bench/minimal_window") | tr '\n' ' ')
echo "extra_libraries=$extra_libs"

echo "load_before=$(perf_load)"
for variant in program minimal minimal_with_libs; do : >"$E2E_TMP/$variant.ms"; done
for run in $(seq "$launches"); do
  p=$(launch "$runtime" "$E2E_TMP/program.trace" 'About Kestrune' ./kestrune)
  m=$(launch "$E2E_TMP" "$E2E_TMP/minimal.trace" Minimal \
    /usr/bin/time -v -o "$E2E_TMP/minimal.rusage.$run" "$bench/minimal_window" 300)
  l=$(launch "$E2E_TMP" "$E2E_TMP/minimal.trace" Minimal \
    /usr/bin/time -v -o "$E2E_TMP/minimal_with_libs.rusage.$run" env LD_PRELOAD="$extra_libs" \
    "$bench/minimal_window" 300)
  echo "launch $run: program ${p} ms, minimal ${m} ms, minimal with the program's libraries ${l} ms" >&2
  if ((run > 1)); then
    echo "$p" >>"$E2E_TMP/program.ms"
    echo "$m" >>"$E2E_TMP/minimal.ms"
    echo "$l" >>"$E2E_TMP/minimal_with_libs.ms"
  fi
done
echo "load_after=$(perf_load)"
program=$(perf_median <"$E2E_TMP/program.ms")
minimal=$(perf_median <"$E2E_TMP/minimal.ms")
with_libs=$(perf_median <"$E2E_TMP/minimal_with_libs.ms")
echo "splash_ms_median=$program"
echo "minimal_ms_median=$minimal"
echo "minimal_with_libs_ms_median=$with_libs"
awk -v p="$program" -v m="$minimal" 'BEGIN {printf "startup_ratio=%.2f\n", p / m}'
peak() { cat "$E2E_TMP"/$1.rusage.* | awk -F': ' '/Maximum resident set size/ {print $2}' | perf_median; }
echo "minimal_peak_rss_kb=$(peak minimal)"
echo "minimal_with_libs_peak_rss_kb=$(peak minimal_with_libs)"
