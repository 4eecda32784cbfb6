#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole Game B in the real program under Xvfb, with keys from xdotool: the
# boat moved under column 5 catches the first person (score 1); then, left
# alone, people fall until three misses end the game.
# Usage: game_test.sh <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1 pictures=$2
e2e_start_xvfb
read -r form fx fy < <(e2e_open_device "$runtime")
shot="$E2E_TMP/game.png"
lit() { e2e_lit "$shot" "$pictures" "$fx" "$fy" "$@"; }  # component left top, on the last screenshot
score() { e2e_digits "$shot" "$pictures" "$fx" "$fy" 113 133 147; }

xdotool windowfocus --sync "$form" 2>/dev/null || true
e2e_click $((fx + 501)) $((fy + 293))   # Game B: the boat at 4, a person at the top of column 5
e2e_key Right                           # the boat to 5, under column 5
e2e_screenshot "$shot"
lit Im_Boat5 519 199 || e2e_fail "the boat did not move to position 5"
lit Im_Boat4 465 199 && e2e_fail "the boat is still shown at position 4"
# Sixteen ticks at 170 ms bring the first person down into the boat. Screenshots
# are slow on a busy machine, so the score is polled rather than timed.
for i in $(seq 40); do
  sleep 0.25
  e2e_screenshot "$shot"
  [ "$(score)" != "__0" ] && break
done
case "$(score)" in __1|__2|__3|__4) ;; *) e2e_fail "score after the catch: $(score)" ;; esac
lit Im_Boat5M3 540 181 || e2e_fail "the first person caught is not in seat 3"

# Left alone, the boat fills up and the other columns fall into the water.
for i in $(seq 150); do
  sleep 1
  e2e_screenshot "$shot"
  lit Im_Miss3 630 81 && break
done
lit Im_Miss3 630 81 || e2e_fail "no third miss in 150 s"
sleep 6.5                               # the last chase and the sinking
e2e_screenshot "$shot"
lit Im_Shark1 132 208 || e2e_fail "the shark is not back at the left shore after game over"
lit Im_Miss1 644 81 && lit Im_Miss2 646 81 || e2e_fail "the miss marks are not all shown"
# Game over: the Game A button works again and shows Game A's best score.
xdotool mousemove $((fx + 464)) $((fy + 293)) mousedown 1
sleep 0.3
e2e_screenshot "$shot"
xdotool mouseup 1
lit Im_GameA 91 213 || e2e_fail "Game A press after game over did not show the Game A mark"
e2e_no_error_box || e2e_fail "an error box appeared"
grep -q HiScoreB "$XDG_CONFIG_HOME/Quillmere/Kestrune.reg" || e2e_fail "the Game B best score was not stored"
echo "game e2e: ok"
