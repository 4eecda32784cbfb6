#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kestrune.exe under Wine on Xvfb (Wine's windows are X11 windows): the
# splash, PLAY by Return, the case opened by a click and pixel-equal at 100 %
# to the Linux window's picture of it, a game by keys changing the screen,
# full screen by F11 and left by Esc, the zoom's keys, the readme by F2, the
# menu by a right-click and its About, About by F1, PAUSED and MUTED printed
# by P and M as the Linux window prints them, Options > Always on top kept in
# the settings file, Options > Keys... rebinding Mute to a key used at once,
# and Exit by Esc in a game;
# a best written to the registry shown while GAME A is held; then a copy of
# the folder without one sound: its error box, closed by Return, and the game
# going on; a zoom kept in the settings file and taken at the next start;
# a place kept in the file taken, one off every screen not; F12's PNG in the
# Pictures folder equal to the window; the note over the window's top (where
# the shot went, a refused entry of the file) gone at a click; the place a
# drag left the window at kept in the file.
# Usage: window_test.sh <folder of Kestrune.exe> <the native build's web-reference folder>
#        <the native build's pictures folder>
# WINEPREFIX names a prefix made already (scripts/windows.sh makes one).
source "$(dirname "$0")/../e2e/lib.sh"
exe_dir=$1
reference=$2/opened@1x.png
pictures=$3
[ -f "$exe_dir/Kestrune.exe" ] || e2e_fail "no Kestrune.exe in $exe_dir"
[ -f "$exe_dir/SOUND/BEEP2.WAV" ] || e2e_fail "no sounds in $exe_dir/SOUND"
[ -f "$reference" ] || e2e_fail "no reference picture $reference"
[ -f "$pictures/Im_Num0.bmp" ] || e2e_fail "no digit pictures in $pictures"
export WINEDEBUG=-all
# Wine's one sound output: ALSA's null device, through a HOME of the test's
# own (without one, the missing device's box would come up at the start).
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "/dev/null"\n  format "raw"\n}\n' >"$HOME/.asoundrc"
# Wine's server takes the display of the first program after it starts:
# the one the tests before may have left running has none.
wineserver -w
e2e_start_xvfb
# The program's folder, with its sounds, a readme and no whatsnew.
run_dir=$E2E_TMP/run
mkdir -p "$run_dir"
cp -r "$exe_dir/Kestrune.exe" "$exe_dir/SOUND" "$run_dir"
echo "The readme." >"$run_dir/readme.txt"
# The settings file as a first start finds it: none.
settings=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kestrune/Kestrune.conf
rm -f "$settings"
# Game A's best, as another copy of the program would have left it.
wine reg add 'HKCU\Software\Quillmere\Kestrune' /v HiScoreA /t REG_SZ /d 987 /f >/dev/null 2>&1 ||
  e2e_fail "wine reg add failed"
e2e_start_program "$run_dir" wine Kestrune.exe

# Wine's first start in a prefix may take its time.
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
e2e_screenshot "$E2E_TMP/splash.png"
xdotool windowfocus --sync "$splash"
e2e_key Return
device=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00$')
e2e_wait_gone "$splash" || e2e_fail "the splash stayed after PLAY"

# The device's own window, at 100 %: the closed case, then opened by a click on it.
read -r x y _ < <(e2e_geometry "$device")
centred="$x $y 386 416"
e2e_click $((x + 100)) $((y + 200))
shot() { import -window "$device" "$E2E_TMP/device.png" 2>/dev/null; }
same() { [ "$(compare -metric AE "$E2E_TMP/device.png" "$reference" null: 2>&1)" = 0 ]; }
for _ in $(seq 100); do
  shot && same && break
  sleep 0.1
done
same || e2e_fail "the opened device differs from the Linux window's: $(compare -metric AE "$E2E_TMP/device.png" "$reference" null: 2>&1) pixels"
cp "$E2E_TMP/device.png" "$E2E_TMP/opened.png"

# GAME A held: the registry's best in the score's digits. Then, let go, a
# game: the screen no longer shows every segment.
xdotool windowfocus --sync "$device"
xdotool keydown a
best() { e2e_screenshot "$E2E_TMP/held.png" && e2e_digits "$E2E_TMP/held.png" "$pictures" "$x" "$y" 99 113 133 147; }
e2e_wait_output _987 best || e2e_fail "GAME A held shows $(best), not the registry's best _987"
xdotool keyup a
e2e_no_error_box || e2e_fail "an error box appeared"
for _ in $(seq 50); do
  shot && ! same && break
  sleep 0.1
done
same && e2e_fail "Game A by its key changed nothing"

# P and M in the game: PAUSED and MUTED printed on the case as the Linux
# window prints them, pixel for pixel at 100 %; P and M again take them away.
marks=$2
mark_is() {  # <reference> <area>: the window shows the reference there
  shot && convert "$E2E_TMP/device.png" -crop "$2" +repage "$E2E_TMP/mark.png" &&
    [ "$(compare -metric AE "$E2E_TMP/mark.png" "$marks/$1" null: 2>&1)" = 0 ] && echo yes
}
paused_mark=252x14+70+240 muted_mark=80x12+120+368
[ "$(mark_is paused@1x.png $paused_mark)" = yes ] && e2e_fail "PAUSED printed while the game runs"
e2e_key p
e2e_wait_output yes mark_is paused@1x.png $paused_mark || e2e_fail "P did not print PAUSED as the Linux window does"
e2e_key m
e2e_wait_output yes mark_is muted@1x.png $muted_mark || e2e_fail "M did not print MUTED as the Linux window does"
e2e_key p
e2e_key m
gone() { shot && ! [ "$(mark_is paused@1x.png $paused_mark)" ] && ! [ "$(mark_is muted@1x.png $muted_mark)" ] && echo yes; }
e2e_wait_output yes gone || e2e_fail "P and M again left a mark printed"

# F11: the whole screen, the device as large as fits, centred between
# margins of the window colour; Esc leaves it for the window as it was.
opened_geometry=$(e2e_geometry "$device")
e2e_key F11
e2e_wait_geometry "$device" "0 0 1280 800" || e2e_fail "F11 did not fill the screen: $(e2e_geometry "$device")"
margin=$(e2e_pixel "$2/margin.png" 0 0)
fills() { e2e_screenshot "$E2E_TMP/full.png" && [ "$(e2e_pixel "$E2E_TMP/full.png" 640 10)" = "$margin" ] &&
  ! [ "$(e2e_pixel "$E2E_TMP/full.png" 640 400)" = "$margin" ] && echo yes; }
e2e_wait_output yes fills || e2e_fail "full screen does not show the device between margins"
e2e_key Escape
e2e_wait_geometry "$device" "$opened_geometry" || e2e_fail "Esc did not leave full screen: $(e2e_geometry "$device")"
# The zoom's keys: the next step that fits (150 % of 766 x 416), around the
# window's centre, and back to 100 %.
e2e_key ctrl+equal
e2e_wait_size "$device" 1149x624 || e2e_fail "Ctrl+= did not zoom: $(e2e_window_size "$device")"
e2e_key ctrl+0
e2e_wait_geometry "$device" "$opened_geometry" || e2e_fail "Ctrl+0 did not return: $(e2e_geometry "$device")"

# F2: the readme opened through the shell from the current directory (by
# Wine's Notepad); F3, with no whatsnew there, opens nothing.
e2e_key F3
e2e_key F2
notepad=$(e2e_wait_window '^readme\.txt - Notepad$')
xdotool search --onlyvisible --name whatsnew >/dev/null && e2e_fail "F3 opened a missing whatsnew"
xdotool windowkill "$notepad"

# The menu by a right-click on the case: a window of its own (a nameless
# one, as Windows' menus are) at the pointer, About its first item.
menu_x=$((x + 30)) menu_y=$((y + 30))
e2e_click "$menu_x" "$menu_y" 3
menu_shown() {
  local id
  id=$(xwininfo -root -children | awk -v at="+$menu_x+$menu_y" '/has no name/ && $NF == at {print $1}')
  [ -n "$id" ] && xwininfo -id "$id" | grep -q IsViewable && echo yes
}
e2e_wait_output yes menu_shown || e2e_fail "no menu at the right-click"
e2e_screenshot "$E2E_TMP/menu.png"
e2e_click $((menu_x + 20)) $((menu_y + 10))
about=$(e2e_wait_window '^About the author\.\.\.$')
# Closed by Esc, then brought back by F1 on the device window, which has
# the keyboard again. (Without a window manager Wine keeps its own idea of
# the active window: the keys go there, whatever X11's focus.)
e2e_key Escape
e2e_wait_gone '^About the author\.\.\.$' || e2e_fail "Esc left the author window open"
e2e_key F1
e2e_wait_window '^About the author\.\.\.$' >/dev/null
e2e_screenshot "$E2E_TMP/about.png"
e2e_key Escape
e2e_wait_gone '^About the author\.\.\.$' || e2e_fail "Esc left the author window open"

# Options, the menu's last item, by the keyboard: Up from none takes the last
# item, Right opens its submenu at its first; Up three times from there passes
# Reset the high scores... and Keys... to Always on top. The choice is kept in the file.
e2e_click "$menu_x" "$menu_y" 3
e2e_wait_output yes menu_shown || e2e_fail "no menu at the right-click"
e2e_key Up
e2e_key Right
e2e_screenshot "$E2E_TMP/options.png"
e2e_key Up
e2e_key Up
e2e_key Up
e2e_key Return
kept_on_top() { grep -qx 'AlwaysOnTop=true.*' "$settings" && echo yes; }
e2e_wait_output yes kept_on_top || e2e_fail "Options > Always on top was not kept in $settings: $(cat "$settings")"

# Options > Keys... (Up twice from the submenu's first item): Mute, the ninth
# row, rebound to N by Return and the key, then Keep (clicked: Return would be
# a key). The file has the entry, and N mutes the device at once.
e2e_click "$menu_x" "$menu_y" 3
e2e_wait_output yes menu_shown || e2e_fail "no menu at the right-click"
e2e_key Up
e2e_key Right
e2e_key Up
e2e_key Up
e2e_key Return
keys=$(e2e_wait_window '^Keys$')
for _ in $(seq 8); do e2e_key Down; done
e2e_key Return
e2e_key n
e2e_screenshot "$E2E_TMP/keys.png"
# Keep: the second button, 79 pixels above the window's bottom at 100 %.
read -r kx ky _ kh < <(e2e_geometry "$keys")
e2e_click $((kx + 139)) $((ky + kh - 79))
kept_key() { grep -qx 'Mute=N.*' "$settings" && echo yes; }
e2e_wait_output yes kept_key || e2e_fail "Keys... did not keep Mute=N in $settings: $(cat "$settings")"
e2e_key Escape
e2e_wait_gone '^Keys$' || e2e_fail "Esc left Keys... open"
e2e_key n
muted() { grep -qx 'Muted=true.*' "$settings" && echo yes; }
e2e_wait_output yes muted || e2e_fail "N, kept for Mute, did not mute: $(cat "$settings")"
e2e_key n
unmuted() { grep -qx 'Muted=true.*' "$settings" || echo yes; }
e2e_wait_output yes unmuted || e2e_fail "N did not unmute: $(cat "$settings")"

# A zoom chosen is kept in the settings file, and taken at the next start.
e2e_key ctrl+equal
e2e_wait_size "$device" 1149x624 || e2e_fail "Ctrl+= did not zoom: $(e2e_window_size "$device")"
grep -qx 'Zoom=150.*' "$settings" || e2e_fail "the zoom was not kept in $settings: $(cat "$settings")"
# Esc on the device window ends the program at once, in a game too.
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "Esc did not end the program"
[ "$E2E_EXIT_STATUS" = 0 ] || e2e_fail "the program ended with status $E2E_EXIT_STATUS"

# A copy of the folder without one sound: at the start, the system's text in
# a box with the application's title; Return closes it and the game goes on.
broken_dir=$E2E_TMP/broken
cp -r "$run_dir" "$broken_dir"
rm "$broken_dir/SOUND/MISS.WAV"
e2e_start_program "$broken_dir" wine Kestrune.exe
box=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator$')
splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
xdotool windowfocus --sync "$box" 2>/dev/null || true
e2e_key Return
e2e_wait_gone '^Kestrune \(Vorlanth\) Simulator$' || e2e_fail "Return left the error box open"
xdotool windowfocus --sync "$splash"
e2e_key Return
device=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00$')
# The closed case at 150 %, then at 100 %.
e2e_wait_size "$device" 579x624 || e2e_fail "the kept zoom was not taken: $(e2e_window_size "$device")"
xdotool windowfocus --sync "$device"
e2e_key ctrl+0
e2e_wait_size "$device" 386x416 || e2e_fail "Ctrl+0 did not return: $(e2e_window_size "$device")"
read -r x y _ < <(e2e_geometry "$device")
e2e_click $((x + 100)) $((y + 200))
xdotool windowfocus --sync "$device"
before=$(best)
e2e_key a
changed() { [ "$(best)" != "$before" ] && echo yes; }
e2e_wait_output yes changed || e2e_fail "no game after the error box"
e2e_no_error_box || e2e_fail "a second error box appeared"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "Esc did not end the program"

# A place in the settings file is where the window opens. There F12 saves
# the window as shown in the Pictures folder, its pixels and size the
# window's; the note telling where shows over its top until a click.
printf '[View]\nZoom=100\nLeft=300\nTop=200\n' >"$settings"
# The prefix's Pictures folder is a link to the home folder wineboot found:
# a folder of the prefix's own in its place.
pictures_dir=$WINEPREFIX/drive_c/users/$(id -un)/Pictures
rm -f "$pictures_dir"
mkdir -p "$pictures_dir"
start_device() {
  e2e_start_program "$run_dir" wine Kestrune.exe
  splash=$(e2e_wait_window '^About Kestrune\.\.\.$')
  xdotool windowfocus --sync "$splash"
  e2e_key Return
  device=$(e2e_wait_window '^Kestrune \(Vorlanth\) Simulator 1\.00$')
}
start_device
e2e_wait_geometry "$device" "300 200 386 416" || e2e_fail "the kept place was not taken: $(e2e_geometry "$device")"
xdotool windowfocus --sync "$device"
shots() { find "$pictures_dir" -name 'Kestrune *.png'; }
newest_shot() { find "$pictures_dir" -name 'Kestrune *.png' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2-; }
top_band() { convert "$1" -crop 386x60+0+0 +repage "$2"; }
for attempt in 1 2 3 4 5; do
  before=$(shots | wc -l)
  import -window "$device" "$E2E_TMP/window.png" 2>/dev/null
  e2e_key F12
  saved() { [ "$(shots | wc -l)" -gt "$before" ] && echo yes; }
  e2e_wait_output yes saved || e2e_fail "F12 saved no PNG in the Pictures folder $pictures_dir"
  png=$(newest_shot)
  [ "$(identify -format '%wx%h' "$png")" = 386x416 ] || e2e_fail "the shot is $(identify -format '%wx%h' "$png"), not the window's 386x416"
  [ "$(compare -metric AE "$png" "$E2E_TMP/window.png" null: 2>&1)" = 0 ] && break
  # The clock may have ticked between the two pictures: another press.
  [ $attempt = 5 ] && e2e_fail "the shot differs from the window: $(compare -metric AE "$png" "$E2E_TMP/window.png" null: 2>&1) pixels"
  sleep 1
done
top_band "$E2E_TMP/window.png" "$E2E_TMP/top.png"
noted() { import -window "$device" "$E2E_TMP/noted.png" 2>/dev/null && top_band "$E2E_TMP/noted.png" "$E2E_TMP/noted-top.png" &&
  [ "$(compare -metric AE "$E2E_TMP/noted-top.png" "$E2E_TMP/top.png" null: 2>&1)" != 0 ] && echo yes; }
e2e_wait_output yes noted || e2e_fail "no note over the window's top after the screenshot"
e2e_click $((300 + 193)) $((200 + 20))
gone() { noted >/dev/null || echo yes; }
e2e_wait_output yes gone || e2e_fail "a click left the note"

# Opened and moved by its case: the place kept for the next start.
e2e_click $((300 + 100)) $((200 + 200))
e2e_wait_size "$device" 766x416 || e2e_fail "the case did not open: $(e2e_window_size "$device")"
e2e_drag $((300 + 500)) $((200 + 12)) $((500 + 500)) $((250 + 12))
e2e_wait_geometry "$device" "500 250 766 416" || e2e_fail "the drag moved it to $(e2e_geometry "$device")"
kept_place() { grep -qx 'Left=500.*' "$settings" && grep -qx 'Top=250.*' "$settings" && echo yes; }
e2e_wait_output yes kept_place || e2e_fail "the place was not kept: $(cat "$settings")"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "Esc did not end the program"

# A place off every screen (a monitor gone) opens centred; a refused entry
# of the file is told by the note.
printf '[View]\nZoom=100\nLeft=5000\nTop=5000\n[Window]\nTop=1\n' >"$settings"
start_device
e2e_wait_geometry "$device" "$centred" || e2e_fail "a place off the screen opened at $(e2e_geometry "$device"), not at $centred"
e2e_wait_output yes noted || e2e_fail "no note of the refused entry over the window's top"
read -r x y _ < <(e2e_geometry "$device")
e2e_click $((x + 193)) $((y + 20))
e2e_wait_output yes gone || e2e_fail "a click left the note"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "Esc did not end the program"
echo "PASS"
