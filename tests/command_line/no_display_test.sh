#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program with no display at all: --help and --version answer and
# exit 0, a wrong command line gets the usage on stderr and status 2, and no
# window is ever tried. The help's environment variables are all in the
# manual page too.
# Usage: no_display_test.sh <program> <version> <manual-page>
set -euo pipefail
program=$1 version=$2 manpage=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Sets status; the output is in $tmp/out and $tmp/err. A program that tried
# Qt here would fail to find a display, or hang until the timeout.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$tmp/out" 2>"$tmp/err" ||
    status=$?
}

run --help
[ "$status" = 0 ] || fail "--help: status $status: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "--help wrote to stderr: $(cat "$tmp/err")"
grep -q '^Usage: kestrune' "$tmp/out" || fail "--help: no usage line"
cp "$tmp/out" "$tmp/help"

run --version
[ "$status" = 0 ] || fail "--version: status $status: $(cat "$tmp/err")"
[ "$(head -n1 "$tmp/out")" = "kestrune $version" ] || fail "--version printed '$(head -n1 "$tmp/out")'"

for line in "--bogus" "--version --bogus" "play"; do
  # shellcheck disable=SC2086  # one argument per word
  run $line
  [ "$status" = 2 ] || fail "'$line': status $status, not 2"
  [ ! -s "$tmp/out" ] || fail "'$line' wrote to stdout: $(cat "$tmp/out")"
  grep -q '^Usage: kestrune' "$tmp/err" || fail "'$line': no usage on stderr: $(cat "$tmp/err")"
done

# The answer that cannot be written is not taken for given.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >/dev/full 2>"$tmp/err" || status=$?
[ "$status" = 1 ] || fail "--help to a full disk: status $status, not 1"

# A reader that has gone before the help is written (kestrune --help | head)
# is no error, and no signal ends the program: the FIFO's only reader is closed
# before the program starts, so its write meets a closed pipe every time.
mkfifo "$tmp/pipe"
exec {reader}<>"$tmp/pipe"
exec {writer}>"$tmp/pipe"
exec {reader}<&-
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >&"$writer" 2>"$tmp/err" || status=$?
exec {writer}>&-
[ "$status" = 0 ] || fail "--help to a closed pipe: status $status, not 0: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "--help to a closed pipe wrote to stderr: $(cat "$tmp/err")"

# Each variable of the help's Environment section has its entry in the manual page.
sed -n '/^Environment:/,/^$/p' "$tmp/help" | grep -oE '^  [A-Z_]+' | while read -r name; do
  grep -q "^\.B[I]* $name" "$manpage" || fail "the manual page has no entry for $name"
done
echo "command line without a display: ok"
