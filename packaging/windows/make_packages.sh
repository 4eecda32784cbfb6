#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the installed Windows folder <dir>/Kestrune: <dir>/<name>.zip holds
# the folder as it stands; <dir>/<name>.msi installs it per user.
# Usage: make_packages.sh <dir> <name> <version> <kestrune.wxs> <icon.ico>
set -euo pipefail
dir=$1 name=$2 version=$3 wxs=$(realpath "$4")
cp "$5" "$dir/kestrune.ico"
cd "$dir"
rm -f "$name.zip" "$name.msi"
zip -q -r -X -9 "$name.zip" Kestrune
# Every file but the program, whose component carries the shortcut, listed
# for wixl, which reads sources by relative paths only.
find Kestrune -type f ! -path Kestrune/Kestrune.exe | LC_ALL=C sort |
  wixl-heat --prefix Kestrune/ --directory-ref INSTALLDIR --component-group Folder --var var.Stage --win64 >folder.wxs
size=$(du -s -k --apparent-size Kestrune | cut -f1)
wixl -a x64 -D Version="$version" -D Size="$size" -D Stage=Kestrune -D Icon=kestrune.ico -D Win64=yes -o "$name.msi" "$wxs" folder.wxs
