#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Play with the view changing under it, in the real program under Xvfb
# (E2E_SCREEN, 3840x2160 by default): Game A is started by its key every 2 s
# (a new game whenever the last has ended) and Left or Right pressed every
# 0.1 to 0.3 s, while every $4 seconds the next view key of a round of
# Ctrl+Plus, Ctrl+Plus, F11, F11, Ctrl+Minus, Ctrl+Minus is pressed. The
# trace gives the game's timers' lateness, the arrows' key to repaint and
# each view key's to the first repaint after it.
# Usage: zoom_play.sh <runtime-dir> <bench-dir> <seconds> <trace-file> [view-key-seconds]
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
runtime=$1 bench=$(realpath "$2") seconds=$3 trace=$4 every=${5:-3}
export E2E_SCREEN=${E2E_SCREEN:-3840x2160}

runtime=$(perf_private_runtime "$runtime")
e2e_start_xvfb
perf_zoom_setting
export KESTRUNE_TRACE=$trace
rusage="$E2E_TMP/rusage"
e2e_open_device "$runtime" /usr/bin/time -v -o "$rusage" ./kestrune >"$E2E_TMP/device"
read -r form _ <"$E2E_TMP/device"
pid=$(perf_child_pid "$E2E_PROGRAM_PID") || e2e_fail "program not started"
xdotool windowfocus --sync "$form" 2>/dev/null || true

# By keys only: the window moves and grows under the pointer.
script="$E2E_TMP/play.xdo" ms=0 next_game=0 next_view=$((every * 1000)) view=0
views=(ctrl+plus ctrl+plus F11 F11 ctrl+minus ctrl+minus)
: >"$script"
while ((ms < seconds * 1000)); do
  if ((ms >= next_game)); then
    echo "key a" >>"$script"
    next_game=$((ms + 2000))
  fi
  if ((ms >= next_view)); then
    echo "key ${views[view % ${#views[@]}]}" >>"$script"
    view=$((view + 1))
    next_view=$((ms + every * 1000))
  fi
  perf_arrow_step "$script"
done

echo "load_before=$(perf_load)"
xdotool "$script"
echo "load_after=$(perf_load)"
kill "$pid"
wait "$E2E_PROGRAM_PID" 2>/dev/null || true
awk -F': ' '/Maximum resident set size/ {print "peak_rss_kb=" $2}' "$rusage"
"$bench/trace_report" firing "$trace"
"$bench/trace_report" keys "$trace"
"$bench/trace_report" view-keys "$trace"
"$bench/trace_report" paints "$trace"
