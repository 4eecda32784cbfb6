#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a packager and a user meet it: built with
# `dpkg-buildpackage -us -uc -b` from a copy of the source (what git tracks
# and does not ignore), no lintian errors, installed with apt-get, started
# from an ordinary user's PATH under Xvfb (splash, PLAY, the device opened
# with every segment lit, no error box), then removed with nothing of it left.
# Installs and removes a system package: needs root (or sudo). scripts/test.sh
# runs it in CI only.
# Usage: tests/packaging/deb_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/lib.sh"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -q "$@"; }
installed() { dpkg-query -W -f='${Status}' kestrune 2>/dev/null | grep -q "ok installed"; }
step() { echo "deb: $* ($((SECONDS - started)) s)"; }
started=$SECONDS

# What this test installs it removes, whatever happens.
trap 'installed && apt_get purge kestrune >/dev/null 2>&1; e2e_cleanup' EXIT
if installed; then
  echo "deb: kestrune was installed before the test; purging it first"
  apt_get purge kestrune >/dev/null
fi

# A copy of the source, as a fresh clone of it would be (files deleted but
# not yet committed left out). The package lands beside it, in the scratch
# folder, which apt's download user must be able to read.
chmod 755 "$E2E_TMP"
src="$E2E_TMP/kestrune"
mkdir "$src"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && while IFS= read -r -d '' f; do if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi; done) |
  tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -

(cd "$src" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$E2E_TMP/build.log" 2>&1 || {
  tail -n 60 "$E2E_TMP/build.log" >&2
  e2e_fail "dpkg-buildpackage failed"
}
step "built"
version=$(cd "$src" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb="$E2E_TMP/kestrune_${version}_${arch}.deb"
[ -f "$deb" ] || e2e_fail "no $deb"

# Errors fail; warnings are shown.
lintian --fail-on error --display-info "$E2E_TMP/kestrune_${version}_${arch}.changes" >"$E2E_TMP/lintian.log" 2>&1 || {
  cat "$E2E_TMP/lintian.log" >&2
  e2e_fail "lintian found errors"
}
sed 's/^/lintian: /' "$E2E_TMP/lintian.log"
step "lintian done"

apt_get install "$deb" >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get install failed"; }
mapfile -t files < <(dpkg -L kestrune)
for f in /usr/games/kestrune /usr/libexec/kestrune/kestrune /usr/share/games/kestrune/Manual.EXE \
         /usr/share/games/kestrune/SOUND/BEEP2.WAV /usr/share/man/man6/kestrune.6.gz \
         /usr/share/applications/org.example.Kestrune.desktop /usr/share/metainfo/org.example.Kestrune.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/org.example.Kestrune.png; do
  [ -e "$f" ] || e2e_fail "not installed: $f"
done
# The manual program through the data folder's link, as the menu starts it.
[ -x /usr/share/games/kestrune/Manual.EXE ] || e2e_fail "Manual.EXE does not lead to the manual program"

# An ordinary user's PATH holds /usr/games (root's does not).
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
export PATH="${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}"
[ "$(command -v kestrune)" = /usr/games/kestrune ] || e2e_fail "kestrune on the PATH is '$(command -v kestrune)'"
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY kestrune --version | head -n1)
[ "$shown" = "kestrune $version" ] || e2e_fail "kestrune --version printed '$shown'"
MANWIDTH=80 man kestrune >/dev/null || e2e_fail "man kestrune does not show the manual page"

# Started as the menu starts it: the desktop entry's command, from the PATH.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.Kestrune.desktop)
mkdir "$E2E_TMP/home"
unset WAYLAND_DISPLAY  # the program takes Wayland where there is one; here, the private X server
e2e_start_xvfb
# shellcheck disable=SC2086  # the entry's command line, split into words as the menu does
read -r form fx fy < <(e2e_open_device "$E2E_TMP/home" $exec_line)
[ -n "$form" ] || e2e_fail "the installed program did not open: $(cat "$E2E_TMP/program.log")"
e2e_no_error_box || e2e_fail "an error box is on screen: $(cat "$E2E_TMP/program.log")"
# Opened: the digits read 12:00, drawn with the build's own pictures.
pictures=$(echo "$src"/obj-*/assets/pictures)
shot="$E2E_TMP/opened.png"
e2e_screenshot "$shot"
digits=""
for slot in 99 113 133 147; do digits+=$(e2e_read_digit "$shot" "$pictures" $((fx + slot)) $((fy + 83))); done
[ "$digits" = 1200 ] || e2e_fail "the opened device reads $digits, not 1200"
# Ended before the removal; it was started last (e2e_open_device's subshell
# keeps its id from this shell, the list of started processes does not).
program=$(tail -n1 "$E2E_TMP/pids")
kill "$program"
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.05; done
step "installed and played"

# Removed, nothing of the package is left: no file, no folder of its own, no
# trace in dpkg's database.
apt_get remove kestrune >"$E2E_TMP/apt.log" 2>&1 || { cat "$E2E_TMP/apt.log" >&2; e2e_fail "apt-get remove failed"; }
if dpkg -L kestrune >/dev/null 2>&1; then e2e_fail "dpkg still lists kestrune's files after removal"; fi
for f in "${files[@]}"; do
  [ -d "$f" ] && [ ! -L "$f" ] && continue
  if [ -e "$f" ] || [ -L "$f" ]; then e2e_fail "left after removal: $f"; fi
done
for d in /usr/libexec/kestrune /usr/share/games/kestrune /usr/share/doc/kestrune; do
  [ ! -e "$d" ] || e2e_fail "left after removal: $d"
done
step "removed; package test: ok"
