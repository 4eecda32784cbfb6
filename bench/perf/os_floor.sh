#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The floor under every timer figure: how late this machine wakes an
# ordinary (not real-time) thread that sleeps until an absolute deadline,
# measured by cyclictest (Debian's rt-tests) at the same interval, without
# the program, Qt or X. Skipped, with a note, where cyclictest is missing.
# Usage: os_floor.sh <interval-ms> [seconds]
set -euo pipefail
interval=$1 seconds=${2:-60}
if ! command -v cyclictest >/dev/null; then
  echo "skipped=cyclictest not installed (apt-get install rt-tests)"
  exit 0
fi
hist=$(mktemp)
trap 'rm -f "$hist"' EXIT
echo "load_before=$(cut -d' ' -f1-3 /proc/loadavg)"
cyclictest --policy=normal --laptop -q -i $((interval * 1000)) -l $((seconds * 1000 / interval)) \
  -h 20000 --histfile="$hist" >/dev/null 2>&1
echo "load_after=$(cut -d' ' -f1-3 /proc/loadavg)"
# The histogram counts wake-ups by lateness in microseconds.
awk '!/^#/ && $2 > 0 {late[$1 + 0] += $2; n += $2}
     END {
       for (us = 0; us < 20000; ++us) if (us in late) {
         seen += late[us]
         if (!p50 && seen >= n * 0.5) p50 = us
         if (!p99 && seen >= n * 0.99) p99 = us
         max = us
       }
       printf "wakeups=%d\nlate_p50_ms=%.3f\nlate_p99_ms=%.3f\nlate_max_ms=%.3f\n", n, p50 / 1000, p99 / 1000, max / 1000
     }' "$hist"
