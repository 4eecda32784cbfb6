#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Manual.exe under Wine on Xvfb: its window with the Linux manual's title,
# its first page as the Linux manual's code drew it, Page Down scrolling,
# the menu's F4 bringing it forward from minimised rather than starting
# another, and Esc closing it.
# Usage: manual_window_test.sh <folder of Manual.exe> <manual_forward_probe.exe> <the native build's manual-pages folder>
# WINEPREFIX names a prefix made already (scripts/windows.sh makes one).
source "$(dirname "$0")/../../../tests/e2e/lib.sh"
exe_dir=$1
probe=$(realpath "$2")
pages=$3
[ -f "$exe_dir/Manual.exe" ] || e2e_fail "no Manual.exe in $exe_dir"
[ -f "$pages/1000.png" ] || e2e_fail "no page strips in $pages"
export WINEDEBUG=-all
# Wine's server takes the display of the first program after it starts.
wineserver -w
e2e_start_xvfb
e2e_start_program "$exe_dir" wine Manual.exe
title='^Kestrune \(Vorlanth\) Simulator - Manual$'
manual=$(e2e_wait_window "$title")

# The page's top at 1x, as the Linux manual's code drew it: its first strips.
convert "$pages"/10[0-9][0-9].png -append "$E2E_TMP/page.png"
read -r _ _ width height < <(e2e_geometry "$manual")
shot() { import -window "$manual" "$E2E_TMP/shot.png" 2>/dev/null; }
# The page's width beside the scroll bar, all the window's height.
top_of_page() { convert "$E2E_TMP/page.png" -crop "843x${height}+0+${1}" +repage "$E2E_TMP/want.png"; }
differing() {
  convert "$E2E_TMP/shot.png" -crop "843x${height}+0+0" +repage "$E2E_TMP/shown.png"
  compare -metric AE "$E2E_TMP/shown.png" "$E2E_TMP/want.png" null: 2>&1
}
same() { [ "$(differing)" = 0 ]; }
top_of_page 0
for _ in $(seq 100); do
  shot && same && break
  sleep 0.1
done
same || e2e_fail "the first page differs from the Linux manual's drawing: $(differing) pixels"
cp "$E2E_TMP/shot.png" "$E2E_TMP/first.png"

# Page Down: the view's height less a line further on.
xdotool windowfocus --sync "$manual"
e2e_key Next
top_of_page $((height - 40))
for _ in $(seq 50); do
  shot && same && break
  sleep 0.1
done
same || e2e_fail "Page Down did not show the next page"

# F4 in Kestrune.exe with the manual minimised: it comes back, no other starts.
xdotool windowminimize --sync "$manual"
(cd "$exe_dir" && wine "$probe") && status=0 || status=$?
[ "$status" = 0 ] || e2e_fail "the open manual was not found (exit status $status)"
e2e_wait_output 1 bash -c "xdotool search --onlyvisible --name '$title' | wc -l" || e2e_fail "the manual did not come back, or another started"

# Esc closes it.
xdotool windowfocus --sync "$manual"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "Esc left the manual open"
e2e_wait_gone "$title" || e2e_fail "the manual's window stayed after Esc"
echo "PASS"
