#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The device menu's Options under a window manager (openbox): a device kept
# on top by the settings file is above other windows from PLAY; the menu,
# worked by its keys, takes it off and keeps that, and shows the keys.
# Usage: options_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb
e2e_start_openbox
conf="$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"
mkdir -p "$(dirname "$conf")"
printf '[View]\nAlwaysOnTop=true\n' >"$conf"

above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form fx fy <"$E2E_TMP/device"
for i in $(seq 50); do above "$form" && break; sleep 0.1; done
above "$form" || e2e_fail "not kept on top: $(xprop -id "$form" _NET_WM_STATE)"

# Options is the menu's last item; in it, Reset the high scores... is the last, Keys... the one
# before and Always on top the one before that.
options_item() {  # how many items up from the end of Options
  e2e_click $((fx + 200)) $((fy + 380)) 3
  e2e_key Up Right
  for _ in $(seq "$1"); do e2e_key Up; done
  [ -n "${E2E_MENU_SHOT:-}" ] && e2e_screenshot "$E2E_MENU_SHOT"
  e2e_key Return
}
options_item 3
for i in $(seq 50); do above "$form" || break; sleep 0.1; done
above "$form" && e2e_fail "still on top after the menu's choice"
grep -q '^AlwaysOnTop=false$' "$conf" || e2e_fail "the choice is not kept: $(cat "$conf")"

options_item 2
e2e_wait_window '^Keys$' >/dev/null
echo "PASS"
