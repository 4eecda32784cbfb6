#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program for ten minutes under Xvfb with random input from xdotool:
# every drawn button with the left, middle and right mouse buttons (clicked or
# held), the reset hole, the arrow keys tapped and held with the X server's
# automatic repeats, and pauses. Passes when the program never ends, no error
# box ever shows, and its resident memory after the first minute grows by
# less than 5 %. Not part of CI; run it by hand and keep its figures:
#   bench/soak/soak.sh <runtime-dir> [minutes] [seed]
# e.g. bench/soak/soak.sh build/runtime
source "$(dirname "$0")/../../tests/e2e/lib.sh"
runtime=$(cd "$1" && pwd)
minutes=${2:-10}
RANDOM=${3:-1}

rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$E2E_PROGRAM_PID/status" 2>/dev/null || echo 0; }
alive() { kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; }

e2e_start_xvfb
xset r on 2>/dev/null || true   # automatic key repeat, as on a desktop
e2e_start_program "$runtime"
form=$(e2e_play)
read -r fx fy _ _ < <(e2e_geometry "$form")
e2e_click $((fx + 200)) $((fy + 200))   # open the case

# Centres of the drawn controls, in the window: Game A, Game B, Time, the
# reset hole, the alarm hole, the Left and Right buttons.
controls=("464 293" "501 293" "537 293" "253 293" "288 293" "111 326" "619 325")
pause() { sleep "$(printf '0.%03d' $((RANDOM % ${1:-400})))"; }

act() {
  local c x y b key
  case $((RANDOM % 10)) in
    0|1|2)  # a click on a control, any mouse button
      read -r x y <<<"${controls[RANDOM % ${#controls[@]}]}"
      b=$((RANDOM % 3 + 1))
      xdotool mousemove $((fx + x)) $((fy + y)) mousedown "$b"; pause 300; xdotool mouseup "$b"
      # A right click may open the menu: a click on the case's edge closes it.
      if [ "$b" = 3 ]; then sleep 0.2; xdotool mousemove $((fx + 20)) $((fy + 20)) click 1; fi ;;
    3)  # a control held for seconds
      read -r x y <<<"${controls[RANDOM % 5]}"
      xdotool mousemove $((fx + x)) $((fy + y)) mousedown 1; sleep $((RANDOM % 4)).$((RANDOM % 10)); xdotool mouseup 1 ;;
    4)  # a game
      read -r x y <<<"${controls[RANDOM % 2]}"
      xdotool mousemove $((fx + x)) $((fy + y)) click 1 ;;
    5|6|7)  # arrow keys tapped
      xdotool windowfocus "$form" 2>/dev/null || true
      for ((c = RANDOM % 6; c >= 0; c--)); do
        key=$([ $((RANDOM % 2)) = 0 ] && echo Left || echo Right)
        xdotool key "$key"; pause 200
      done ;;
    8)  # an arrow key held, with its automatic repeats
      xdotool windowfocus "$form" 2>/dev/null || true
      key=$([ $((RANDOM % 2)) = 0 ] && echo Left || echo Right)
      xdotool keydown "$key"; sleep 0.$((RANDOM % 10))$((RANDOM % 10)); xdotool keyup "$key" ;;
    9) sleep $((RANDOM % 3)).$((RANDOM % 10)) ;;
  esac
}

start=$(date +%s)
end=$((start + minutes * 60))
next_sample=$start
samples="$E2E_TMP/rss.txt"
actions=0
while [ "$(date +%s)" -lt "$end" ]; do
  act
  actions=$((actions + 1))
  now=$(date +%s)
  if [ "$now" -ge "$next_sample" ]; then
    alive || e2e_fail "the program ended after $((now - start)) s: $(tail -n 20 "$E2E_TMP/program.log")"
    e2e_no_error_box || e2e_fail "an error box appeared after $((now - start)) s: $(grep kestrune: "$E2E_TMP/program.log")"
    echo "$((now - start)) $(rss_kb)" >>"$samples"
    next_sample=$((now + 10))
  fi
done
alive || e2e_fail "the program ended"
e2e_no_error_box || e2e_fail "an error box appeared"
e2e_screenshot "$E2E_TMP/end.png"   # kept with E2E_KEEP=<folder>
echo "$(( $(date +%s) - start )) $(rss_kb)" >>"$samples"

# Memory after the first minute against its last reading, and the highest.
read -r at_minute < <(awk '$1 >= 60 {print $2; exit}' "$samples")
read -r last < <(tail -n1 "$samples" | awk '{print $2}')
read -r highest < <(awk '$1 >= 60 && $2 > m {m = $2} END {print m}' "$samples")
growth=$(awk -v a="$at_minute" -v b="$highest" 'BEGIN {printf "%.2f", (b - a) * 100 / a}')
echo "soak: $minutes min, $actions random actions, resident memory at 1 min ${at_minute} kB, at the end ${last} kB," \
     "highest after 1 min ${highest} kB (+${growth} %)"
echo "soak: samples (s, kB): $(tr '\n' ' ' <"$samples")"
awk -v g="$growth" 'BEGIN {exit !(g < 5)}' || e2e_fail "resident memory grew by $growth %"
echo "soak: ok"
