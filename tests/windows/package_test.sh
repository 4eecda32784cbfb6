#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages: the portable zip holds the program's folder and
# nothing else; the MSI, under Wine, installs that folder for the current
# user with a Start menu shortcut and an entry in Apps, the shortcut starts
# the program in its folder (where it finds its files), and removing it takes
# the folder, the shortcut and the entry away but leaves the high scores.
# Usage: package_test.sh <the cross build's packages folder> <version>
# WINEPREFIX names a prefix made already (scripts/windows.sh makes one).
source "$(dirname "$0")/../e2e/lib.sh"
packages=$1 version=$2
zip=$packages/Kestrune-$version-win64.zip
msi=$packages/Kestrune-$version-win64.msi
[ -f "$zip" ] && [ -f "$msi" ] || e2e_fail "no zip and MSI of version $version in $packages"
export WINEDEBUG=-all
# Wine would copy the shortcut into the desktop's menu, in the user's home.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
win() { wine "$@" 2>/dev/null | tr -d '\r'; }
# Wine's server binds the prefix to the display of its first command: this one,
# once a server started before it (by wineboot, say) has ended.
wineserver -w
e2e_start_xvfb

# The folder: the program, its sounds and side files, and the manual where it is built.
folder_list() { (cd "$1" && find Kestrune | LC_ALL=C sort); }
expected=$(printf '%s\n' Kestrune Kestrune/{Kestrune.exe,readme.txt,whatsnew.txt,SOUND} \
  Kestrune/SOUND/{BEEP2,BEEP3,BEEP4,BEEP5,MISS,MISS2,CHANCE}.WAV)
manual=$(cd "$packages/Kestrune" && ls | grep -ix 'manual\.exe' || true)
[ -n "$manual" ] && expected+=$'\n'"Kestrune/$manual"
expected=$(LC_ALL=C sort <<<"$expected")

unzip -q "$zip" -d "$E2E_TMP/zip"
[ "$(folder_list "$E2E_TMP/zip")" = "$expected" ] ||
  e2e_fail "the zip holds other files than the folder's: $(diff <(folder_list "$E2E_TMP/zip") - <<<"$expected")"

# Scores written before the install, as by an earlier copy of the program.
scores='HKCU\Software\Quillmere\Kestrune'
win reg add "$scores" /v HiScoreA /t REG_SZ /d 123 /f >/dev/null

win msiexec /i "$(winepath -w "$msi")" /qn || e2e_fail "msiexec /i failed"
programs=$(winepath -u "$(win cmd /c echo %LOCALAPPDATA%)")/Programs
[ "$(folder_list "$programs")" = "$expected" ] ||
  e2e_fail "the MSI installed other files: $(diff <(folder_list "$programs") - <<<"$expected")"
shortcut=$(winepath -u "$(win cmd /c echo %APPDATA%)")"/Microsoft/Windows/Start Menu/Programs/Kestrune Simulator.lnk"
[ -f "$shortcut" ] || e2e_fail "no Start menu shortcut"

# Apps' entry, with the version and the folder's size in KB (Wine keeps it
# under the machine's key whatever the scope).
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry() { win reg query "$uninstall" /s | awk '/^HKEY/{key=$0} /DisplayName.*Kestrune Simulator$/{print key}'; }
key=$(entry)
[ -n "$key" ] || e2e_fail "no entry in Apps"
value() { win reg query "$key" /v "$1" | awk -v name="$1" '$1 == name {print $3}'; }
[ "$(value DisplayVersion)" = "$version" ] || e2e_fail "Apps shows version '$(value DisplayVersion)'"
size=$(du -s -k --apparent-size "$programs/Kestrune" | cut -f1)
[ "$(value Size)" = "$size" ] || e2e_fail "Apps shows size '$(value Size)' KB, the folder has $size KB"

# Started by its shortcut: the installed program, in its folder, shows its splash.
# Not through a pipe, which the started program would hold open.
wine start /unix "$shortcut" >/dev/null 2>&1 || e2e_fail "the shortcut does not start"
e2e_wait_window '^About Kestrune\.\.\.$' >/dev/null
in_folder=false
for pid in $(pgrep -f 'Kestrune\.exe'); do
  [ "$(readlink "/proc/$pid/cwd")" = "$(realpath "$programs/Kestrune")" ] && in_folder=true
done
$in_folder || e2e_fail "the shortcut's program runs elsewhere than in its folder"
wineserver -k

win msiexec /x "$(winepath -w "$msi")" /qn || e2e_fail "msiexec /x failed"
[ ! -e "$programs/Kestrune" ] || e2e_fail "the folder stayed after the uninstall"
[ ! -e "$shortcut" ] || e2e_fail "the shortcut stayed after the uninstall"
[ -z "$(entry)" ] || e2e_fail "the entry in Apps stayed after the uninstall"
[ "$(win reg query "$scores" /v HiScoreA | awk '$1 == "HiScoreA" {print $3}')" = 123 ] ||
  e2e_fail "the uninstall took the high scores"
echo "PASS"
