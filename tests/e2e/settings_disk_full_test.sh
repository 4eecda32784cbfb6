#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file on a full disk: the config folder is a 64 KB tmpfs,
# filled. The real program zooms (Ctrl+Plus twice): the window grows each
# time, each failed write says so once on standard error, and the file stays
# byte for byte as it was, with no temporary file left. With room again, the
# next zoom (and the window's place) is written into the same file, every
# other byte kept.
# Mounting needs root: anyone else gets a skip (status 77).
# Usage: settings_disk_full_test.sh <runtime-dir>
source "$(dirname "$0")/lib.sh"
runtime=$1
export E2E_SCREEN=2560x1440  # room for 200 %
[ "$(id -u)" = 0 ] || { echo "settings disk-full e2e: skipped, mounting a tmpfs needs root"; exit 77; }
disk=$(mktemp -d)
mount -t tmpfs -o size=64k,mode=0700 tmpfs "$disk" 2>/dev/null ||
  { rmdir "$disk"; echo "settings disk-full e2e: skipped, no tmpfs can be mounted here"; exit 77; }
# The program first, then the disk it writes to.
trap 'e2e_cleanup; umount "$disk"; rmdir "$disk"' EXIT
export XDG_CONFIG_HOME="$disk"
conf="$disk/Quillmere/Kestrune.conf"
mkdir -p "$disk/Quillmere"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n' >"$disk/Quillmere/Kestrune.reg"
{
  printf '; mine, with a long note\r\n'
  for i in $(seq 100); do printf '; %s\r\n' "$(printf '%070d' "$i")"; done
  printf '[View]\r\nZoom=100\r\n'
} >"$conf"
cp "$conf" "$E2E_TMP/before.conf"
dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null || true  # until the disk is full

e2e_start_xvfb
e2e_open_device "$runtime" >"$E2E_TMP/device"
read -r form _ _ <"$E2E_TMP/device"
xdotool windowfocus --sync "$form" 2>/dev/null || true
wait_size() { e2e_wait_size "$1" "$2" || e2e_fail "the window is $(e2e_window_size "$1"), not $2"; }
not_kept() { grep -c 'settings: View/Zoom is not kept: cannot write' "$E2E_TMP/program.log" || true; }

e2e_key ctrl+plus
wait_size "$form" 1149x624
e2e_key ctrl+plus
wait_size "$form" 1532x832
sleep 0.5
[ "$(not_kept)" = 2 ] || e2e_fail "$(not_kept) messages for two failed writes: $(cat "$E2E_TMP/program.log")"
cmp -s "$conf" "$E2E_TMP/before.conf" || e2e_fail "the settings file changed on the full disk"
[ ! -e "$conf.tmp" ] || e2e_fail "a temporary file was left"

rm "$disk/filler"
e2e_key ctrl+minus
wait_size "$form" 1149x624
sleep 0.5
[ "$(not_kept)" = 2 ] || e2e_fail "the write with room again failed: $(cat "$E2E_TMP/program.log")"
# The zoom moved the window around its centre, so its place is written too.
grep -qE '^Left=[0-9]+' "$conf" && grep -qE '^Top=[0-9]+' "$conf" ||
  e2e_fail "with room again, the window's place is not kept: $(cat "$conf")"
sed 's/^Zoom=100\r$/Zoom=150\r/' "$E2E_TMP/before.conf" | cmp -s - <(grep -vE '^(Left|Top)=' "$conf") ||
  e2e_fail "with room again, the file is not the old one with Zoom=150 (and the place)"
e2e_no_error_box || e2e_fail "an error box appeared: $(cat "$E2E_TMP/program.log")"
echo "settings disk-full e2e: ok"
