#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of docs/PERFORMANCE.md, in one run, from a measurement build:
#   cmake -S . -B build-perf -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_BENCH_HOOKS=ON
#   cmake --build build-perf -j2 --target kestrune trace_report driver_bench minimal_window \
#     play_hour_bench paint_bench mix_latency_bench
#   bench/perf/run_all.sh build-perf
# Takes about thirteen minutes. Needs Xvfb, xdotool and GNU time, and
# cyclictest (rt-tests) for the machine's own wake-up figure. Traces
# and raw outputs go to <build>/perf-figures; the figures, one "name=value"
# per line, go to its figures.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-build-perf}")
runtime=$build/runtime bench=$build/bench/perf
out=$build/perf-figures
mkdir -p "$out"
figures=$out/figures.txt
: >"$figures"

# Runs a step, keeps its whole output, and adds its lines prefixed by $1. A
# step that fails (an X server lost on a shared machine) is tried once more.
step() {
  local name=$1
  shift
  echo "== $name: $*" >&2
  "$@" >"$out/$name.txt" || { echo "== $name failed; once more" >&2; "$@" >"$out/$name.txt"; }
  sed "s/^/${name}./" "$out/$name.txt" >>"$figures"
}

{
  echo "machine.cpu=$(lscpu | sed -n 's/^Model name: *//p') x $(nproc)"
  echo "machine.kernel=$(uname -r)"
  echo "machine.qt=$(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || echo unknown)"
  echo "machine.sdl2=$(dpkg-query -W -f '${Version}' libsdl2-2.0-0 2>/dev/null || echo unknown)"
  echo "machine.load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)"
} >>"$figures"

step floor_109 bash "$here/os_floor.sh" 109 60
step floor_170 bash "$here/os_floor.sh" 170 60
step driver_109 bash "$here/driver.sh" "$bench" "$out/driver_109.trace" 109 60
step driver_170 bash "$here/driver.sh" "$bench" "$out/driver_170.trace" 170 60
step play_109_traced bash "$here/play.sh" "$runtime" "$bench" 109 60 "$out/play_109.trace"
step play_170_traced bash "$here/play.sh" "$runtime" "$bench" 170 60 "$out/play_170.trace"
step play_109_cpu bash "$here/play.sh" "$runtime" "$bench" 109 60
step idle bash "$here/idle.sh" "$runtime" "$bench" 60
step pad_idle bash "$here/pad.sh" "$runtime" "$bench" idle 60
step pad_play_109 bash "$here/pad.sh" "$runtime" "$bench" play 109 60 "$out/pad_109.trace"
step startup bash "$here/startup.sh" "$runtime" "$bench" 11
step hour "$bench/play_hour_bench" --benchmark_format=console
step paint "$bench/paint_bench"
step mix env SDL_AUDIODRIVER=dummy "$bench/mix_latency_bench"

# The ratio against the minimal program, from the play run and the start-up run.
program=$(sed -n 's/^play_109_cpu.peak_rss_kb=//p' "$figures")
minimal=$(sed -n 's/^startup.minimal_peak_rss_kb=//p' "$figures")
awk -v p="$program" -v m="$minimal" 'BEGIN {printf "memory.peak_rss_ratio=%.2f\n", p / m}' >>"$figures"
echo "machine.load_at_end=$(cut -d' ' -f1-3 /proc/loadavg)" >>"$figures"
cat "$figures"
