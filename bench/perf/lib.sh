# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the whole-program measurements. Source after tests/e2e/lib.sh.

# A private copy of the runtime folder $1 (the program and its sounds, about
# a megabyte), so a rebuild by anyone else cannot change it under a run.
perf_private_runtime() {
  rm -rf "$E2E_TMP/runtime"
  cp -r "$1" "$E2E_TMP/runtime"
  echo "$E2E_TMP/runtime"
}

# CPU time (ms) that process $1 uses over the next $2 seconds, and how many
# times its threads were switched in (each wake-up counts). The CPU time is
# the process's own figure (e2e_cpu_ms, /proc/<pid>/stat), which keeps the
# time of threads that end inside the measurement; it counts in clock ticks
# (10 ms). Beside it, to the nanosecond, the time and switches of the
# threads alive at its end, from the kernel's accounting of each
# (/proc/<pid>/task/*/schedstat); those of a thread that ends inside it are
# lost with it. No figure can fall below zero. An attached counter
# such as perf stat costs the measured threads about a quarter more on this
# virtual machine, most of it at each switch.
perf_thread_stats() {
  local f
  for f in /proc/"$1"/task/*/schedstat; do
    echo "${f%/schedstat} $(cat "$f" 2>/dev/null)"
  done
}
perf_cpu_ms() {
  local pid=$1 seconds=$2 cpu_before cpu_after
  perf_thread_stats "$pid" >"$E2E_TMP/threads.before"
  cpu_before=$(e2e_cpu_ms "$pid")
  sleep "$seconds"
  cpu_after=$(e2e_cpu_ms "$pid")
  perf_thread_stats "$pid" >"$E2E_TMP/threads.after"
  echo "cpu_ms=$(awk -v a="$cpu_after" -v b="$cpu_before" 'BEGIN {printf "%.1f", a - b}')"
  # A thread counts from its start when it began inside the measurement.
  awk 'NR == FNR {ns[$1] = $2; n[$1] = $4; next}
       NF == 4 {t += $2 - ns[$1]; s += $4 - n[$1]}
       END {printf "threads_cpu_ms=%.3f\ncontext_switches=%d\n", t / 1e6, s}' \
    "$E2E_TMP/threads.before" "$E2E_TMP/threads.after"
}

# The CPU share of one core from perf_cpu_ms's output in file $1 over $2 seconds.
perf_percent_of_core() {
  awk -F= -v s="$2" '$1 == "cpu_ms" {printf "cpu_percent_of_one_core=%.3f\n", $2 / (s * 1000) * 100}' "$1"
}

# The process started by a wrapper (such as /usr/bin/time) whose pid is $1.
perf_child_pid() {
  local i
  for i in $(seq 50); do
    pgrep -P "$1" && return 0
    sleep 0.1
  done
  return 1
}

# One step of play by keys, appended to xdotool script $1: Left or Right,
# then a pause of 0.1 to 0.3 s, added to the caller's `ms`.
perf_arrow_step() {
  if ((RANDOM % 2)); then echo "key Left"; else echo "key Right"; fi >>"$1"
  local pause=$((100 + RANDOM % 200))
  echo "sleep 0.$pause" >>"$1"
  ms=$((ms + pause))
}

# Waits up to 12 s for trace $1 to record the first showing of a window
# titled $2...; prints the milliseconds to it from $3 (microseconds since
# the epoch), read by trace_report $4.
perf_exposed_ms() {
  local trace=$1 title=$2 start=$3 report=$4 i exposed
  for i in $(seq 600); do
    grep -q " exposed [0-9]* $title" "$trace" 2>/dev/null && break
    sleep 0.02
  done
  exposed=$("$report" exposed "$trace" "$title" | sed -n 's/^exposed_realtime_ns=//p')
  awk -v e="$exposed" -v s="$start" 'BEGIN {printf "%.1f\n", (e / 1000 - s) / 1000}'
}

# Writes to file $2 an xdotool script of $1 seconds of play: the line $3
# (a new game) every 2 s from $4 ms (0 unless given; a game already
# started waits 2000), and Left or Right pressed and released every 0.1 to
# 0.3 s. The file may hold a first line already.
perf_play_script() {
  local seconds=$1 script=$2 new_game=$3 ms=0 next=${4:-0}
  while ((ms < seconds * 1000)); do
    if ((ms >= next)); then
      echo "$new_game" >>"$script"
      next=$((ms + 2000))
    fi
    perf_arrow_step "$script"
  done
}

# Plays for $1 seconds on the opened device window $2: the mouse rests on
# Game A, which is clicked every 2 s (a new game when the last one is over,
# only the pressed look while one runs), and Left or Right is pressed and
# released every 0.1 to 0.3 s. One xdotool runs the whole script, so no
# process starts during the measurement.
perf_play() {
  local script="$E2E_TMP/play.xdo"
  echo "mousemove $(perf_device_point "$2" 464 293)" >"$script"
  perf_play_script "$1" "$script" "click 1"
  xdotool "$script"
}

# The screen point of model point $2, $3 of the device window $1, zoomed or
# full screen: the device is the largest 766 x 416 that fits the window, centred.
perf_device_point() {
  read -r wx wy ww wh < <(e2e_geometry "$1")
  awk -v x="$wx" -v y="$wy" -v w="$ww" -v h="$wh" -v mx="$2" -v my="$3" 'BEGIN {
    s = w / 766; if (h / 416 < s) s = h / 416
    printf "%d %d\n", x + (w - 766 * s) / 2 + mx * s, y + (h - 416 * s) / 2 + my * s }'
}

# Zoom or full screen for a measurement: PERF_ZOOM=<percent> in the private
# settings file before the start, PERF_FULL_SCREEN=1 pressed as F11 once the
# device is open (window $1).
perf_zoom_setting() {
  [ -n "${PERF_ZOOM:-}" ] || return 0
  mkdir -p "$XDG_CONFIG_HOME/Quillmere"
  printf '[View]\nZoom=%s\n' "$PERF_ZOOM" >"$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"
}
perf_full_screen() {
  [ -n "${PERF_FULL_SCREEN:-}" ] || return 0
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  e2e_key F11
  sleep 1
}

# Median of numbers, one per line on stdin.
perf_median() {
  sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# The machine's load, for the record of each run.
perf_load() { cut -d' ' -f1-3 /proc/loadavg; }
