#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install lists every file it makes. An installed copy, moved after
# installing and started by the `kestrune` command through a link on the PATH
# from an unrelated folder: the launcher finds the program and its data
# folder, the sounds are found (no error box), and the opened device has every
# segment lit and reads 12:00.
# Usage: install_test.sh <build-dir> <runtime-dir> <pictures-dir>
source "$(dirname "$0")/lib.sh"
build=$1 runtime=$2 pictures=$3

# install_manifest.txt lists every file the install makes, links included, so
# deleting what it lists uninstalls the whole of it.
"${CMAKE:-cmake}" --install "$build" --prefix "$E2E_TMP/listed" >"$E2E_TMP/install.log" ||
  e2e_fail "cmake --install failed: $(cat "$E2E_TMP/install.log")"
made=$(find "$E2E_TMP/listed" ! -type d | sort)
listed=$(sort "$build/install_manifest.txt")
[ "$made" = "$listed" ] || e2e_fail "the manifest is not what the install made: $(diff <(echo "$listed") <(echo "$made"))"
[ -L "$E2E_TMP/listed/share/kestrune/Manual.EXE" ] || e2e_fail "the data folder has no Manual.EXE link"
xargs -d '\n' rm -- <"$build/install_manifest.txt"
left=$(find "$E2E_TMP/listed" ! -type d)
[ -z "$left" ] || e2e_fail "left after deleting what the manifest lists: $left"

"${CMAKE:-cmake}" --install "$build" --prefix "$E2E_TMP/first place" >"$E2E_TMP/install.log" ||
  e2e_fail "cmake --install failed: $(cat "$E2E_TMP/install.log")"
prefix="$E2E_TMP/moved prefix"
mv "$E2E_TMP/first place" "$prefix"

# The data folder holds what the runtime folder holds, but the program.
while IFS= read -r f; do
  [ -f "$prefix/share/kestrune/$f" ] || e2e_fail "data folder lacks $f"
done < <(cd "$runtime" && find . -type f ! -path ./kestrune)
[ -x "$prefix/bin/kestrune" ] || e2e_fail "no launcher command"
for f in applications/org.example.Kestrune.desktop metainfo/org.example.Kestrune.metainfo.xml man/man6/kestrune.6 \
         icons/hicolor/16x16/apps/org.example.Kestrune.png icons/hicolor/256x256/apps/org.example.Kestrune.png; do
  [ -f "$prefix/share/$f" ] || e2e_fail "not installed: share/$f"
done

# The metainfo names the installed desktop entry, which names the installed icon.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" >"$E2E_TMP/validate.log" 2>&1 ||
    e2e_fail "the installed tree does not validate: $(cat "$E2E_TMP/validate.log")"
fi

mkdir -p "$E2E_TMP/links" "$E2E_TMP/elsewhere"
ln -s "$prefix/bin/kestrune" "$E2E_TMP/links/kestrune"
export PATH="$E2E_TMP/links:$PATH"

# The command answers --version through the link with no display at all.
version=$(cd "$E2E_TMP/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY kestrune --version | head -n1)
[[ $version == "kestrune "[0-9]* ]] || e2e_fail "kestrune --version printed '$version'"

e2e_start_xvfb
read -r form fx fy < <(e2e_open_device "$E2E_TMP/elsewhere" kestrune)
[ -n "$form" ] || e2e_fail "the installed program did not open: $(cat "$E2E_TMP/program.log")"
e2e_no_error_box || e2e_fail "an error box is on screen: $(cat "$E2E_TMP/program.log")"

shot="$E2E_TMP/opened.png"
e2e_screenshot "$shot"
read -r _ _ fw fh < <(e2e_geometry "$form")
convert "$shot" -crop "${fw}x${fh}+$fx+$fy" +repage "$E2E_TMP/device.png"   # kept with E2E_KEEP

shown=""
for slot in 99 113 133 147; do shown+=$(e2e_read_digit "$shot" "$pictures" $((fx + slot)) $((fy + 83))); done
[ "$shown" = 1200 ] || e2e_fail "the digits read $shown, not 1200"
# Segments of both screens, each by its first ink pixel: component, left, top.
for seg in "Im_Man51 499 90" "Im_Boat6 574 199" "Im_SafeR3 650 134" "Im_SmokeL5 161 83" "Im_Shark1 132 208"; do
  set -- $seg
  read -r ix iy < <(e2e_first_ink "$pictures/$1.bmp")
  px=$(e2e_pixel "$shot" $((fx + $2 + ix)) $((fy + $3 + iy)))
  e2e_is_dark "$px" || e2e_fail "$1 not lit ($px)"
done
echo "install e2e: ok"
