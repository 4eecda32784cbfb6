#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Play latency of the multimedia control interface and of XAudio2 under Wine,
# in turns, in a prefix of its own whose one sound output is ALSA's "file"
# device (what is played goes to a file, at the pace of the null device).
# Usage: bench/windows_sound/latency.sh [cross build] (default: build-windows)
#   PLAYS plays per turn (100); NATIVE_BUILD holds runtime/SOUND (build).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
native=${NATIVE_BUILD:-build}
bench=$PWD/$build/bench/windows_sound/sound_latency_bench.exe
[ -f "$bench" ] || { echo "no $bench: cmake --build $build --target sound_latency_bench" >&2; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all HOME=$work/home
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$HOME" "$work/run"
cp -r "$native/runtime/SOUND" "$work/run/"
cat >"$HOME/.asoundrc" <<ASOUNDRC
pcm.!default {
  type file
  slave.pcm "null"
  file "$work/played.raw"
  format "raw"
}
ASOUNDRC
wineboot -i >/dev/null 2>&1
raw=$(winepath -w "$work/played.raw")
cd "$work/run"
for turn in 1 2; do
  for candidate in mci xaudio2; do
    wine "$bench" "$candidate" "${PLAYS:-100}" "$raw" 2>/dev/null
  done
done
