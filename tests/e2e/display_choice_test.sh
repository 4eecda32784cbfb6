#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which display the program opens when the user chose no platform: with no
# display at all, or one that cannot show our windows, one line on stderr and
# status 1 (no core dump, no endless run without a window); a Wayland
# desktop without a compositor, or without Qt's Wayland plugin, falls back to
# X11 (XWayland).
# Usage: display_choice_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
unset QT_QPA_PLATFORM

# No display: $1 describes the case, the rest is the environment's change.
no_display() {
  local what=$1 status=0
  shift
  (cd "$runtime" && env "$@" ./kestrune) >"$E2E_TMP/out" 2>"$E2E_TMP/err" || status=$?
  [ "$status" = 1 ] || e2e_fail "$what: exit status $status, expected 1"
  [ "$(wc -l <"$E2E_TMP/err")" = 1 ] || e2e_fail "$what: stderr is not one line: $(cat "$E2E_TMP/err")"
  grep -q "^kestrune: cannot open a display: " "$E2E_TMP/err" || e2e_fail "$what: $(cat "$E2E_TMP/err")"
  echo "$what: $(cat "$E2E_TMP/err")"
}
no_display "nothing named" -u DISPLAY -u WAYLAND_DISPLAY
no_display "no server at the display named" -u WAYLAND_DISPLAY DISPLAY=:"$((RANDOM % 1000 + 5000))"
# Platforms that open but cannot show a window of ours.
no_display "a framebuffer platform with no framebuffer" QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
no_display "a platform of Vulkan surfaces only" QT_QPA_PLATFORM=vkkhrdisplay

e2e_start_xvfb
fall_back() {
  local what=$1
  shift
  export "$@"
  e2e_start_program "$runtime"
  e2e_wait_window '^About Kestrune\.\.\.$' >/dev/null
  kill "$E2E_PROGRAM_PID"
  wait "$E2E_PROGRAM_PID" 2>/dev/null || true
  echo "$what: the splash is on X11"
}
fall_back "a Wayland session with no compositor" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=no-such-compositor
# Qt's plugins without Wayland's, as on a desktop where qt6-wayland is missing.
plugins=$(dirname "$(find /usr/lib -name libqxcb.so -path '*platforms*' | head -n1)")
mkdir -p "$E2E_TMP/platforms"
ln -s "$plugins/libqxcb.so" "$E2E_TMP/platforms/"
fall_back "a Wayland session without Qt's Wayland plugin" QT_QPA_PLATFORM_PLUGIN_PATH="$E2E_TMP/platforms"
echo "display choice e2e: ok"
