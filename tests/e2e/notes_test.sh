#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's note and screenshot keys: a refused settings entry is
# noted over the device window as well as on standard error, and a click on
# the note takes it away; F12 and Print save the device as shown, at its
# size, in the pictures folder the desktop names; a key given for the
# screenshot under [Keys] takes their place.
# Usage: notes_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
e2e_start_xvfb

pictures="$E2E_TMP/My Pictures"
mkdir -p "$pictures" "$XDG_CONFIG_HOME/Quillmere"
printf 'XDG_PICTURES_DIR="%s"\n' "$pictures" >"$XDG_CONFIG_HOME/user-dirs.dirs"
printf '[Keys]\nJump=J\n' >"$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"

e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form fx fy <"$E2E_TMP/device"
# The band at the top of the device where the note lies.
band() {
  e2e_screenshot "$E2E_TMP/shot.png"
  convert "$E2E_TMP/shot.png" -crop "560x40+$((fx + 103))+$((fy + 8))" +repage "$1"
}
band "$E2E_TMP/noted.png"
grep -q 'unknown entry Jump in \[Keys\]' "$E2E_TMP/program.log" || e2e_fail "the terminal no longer hears of the entry"
e2e_click $((fx + 383)) $((fy + 20))
band "$E2E_TMP/clear.png"
changed=$(compare -metric AE "$E2E_TMP/noted.png" "$E2E_TMP/clear.png" null: 2>&1 | cut -d' ' -f1 || true)
[ "${changed%.*}" -gt 500 ] 2>/dev/null || e2e_fail "no note to click away ($changed pixels changed)"
[ "$(e2e_window_size "$form")" = 766x416 ] || e2e_fail "the click on the note reached the device"

# Each key saves one picture: the device as it is on the screen, the note left out.
xdotool windowfocus --sync "$form" 2>/dev/null || true
saved() { find "$pictures" -name 'Kestrune *.png' | wc -l; }
for key in F12 Print; do
  before=$(saved)
  e2e_key "$key"
  for i in $(seq 100); do [ "$(saved)" -gt "$before" ] && break; sleep 0.1; done
  [ "$(saved)" = $((before + 1)) ] || e2e_fail "$key saved $(($(saved) - before)) pictures"
done
file=$(find "$pictures" -name 'Kestrune *.png' | sort | head -n1)
[ "$(identify -format '%m %wx%h' "$file")" = "PNG 766x416" ] || e2e_fail "saved $(identify -format '%m %wx%h' "$file")"
# The note that says where they went is clicked away before the device is compared.
band "$E2E_TMP/noted.png"
e2e_click $((fx + 383)) $((fy + 20))
band "$E2E_TMP/clear.png"
changed=$(compare -metric AE "$E2E_TMP/noted.png" "$E2E_TMP/clear.png" null: 2>&1 | cut -d' ' -f1 || true)
[ "${changed%.*}" -gt 500 ] 2>/dev/null || e2e_fail "no note says where the pictures went"
convert "$E2E_TMP/shot.png" -crop "766x416+$fx+$fy" +repage "$E2E_TMP/shown.png"
differ=$(compare -metric AE "$E2E_TMP/shown.png" "$file" null: 2>&1 | cut -d' ' -f1 || true)
[ "$differ" = 0 ] || e2e_fail "the picture is not the device as shown ($differ pixels differ)"

# Screenshot=F9 replaces the defaults, as a device key's entry does.
kill "$E2E_PROGRAM_PID"
e2e_wait_exit 10 || e2e_fail "the program did not end"
printf '[Keys]\nScreenshot=F9\n' >"$XDG_CONFIG_HOME/Quillmere/Kestrune.conf"
e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form fx fy <"$E2E_TMP/device"
xdotool windowfocus --sync "$form" 2>/dev/null || true
before=$(saved)
e2e_key F12
e2e_key F9
for i in $(seq 100); do [ "$(saved)" -gt "$before" ] && break; sleep 0.1; done
sleep 1
[ "$(saved)" = $((before + 1)) ] || e2e_fail "F12 then F9 saved $(($(saved) - before)) pictures, not F9's one"
echo "PASS"
