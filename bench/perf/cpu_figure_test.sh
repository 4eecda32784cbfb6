#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU figure of the measurements counts a thread that ends inside the
# measured time: the time it worked there, never less than nothing.
# Usage: cpu_figure_test.sh <ending_thread program>
source "$(dirname "$0")/../../tests/e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
"$1" 2000 6000 &
pid=$!
sleep 0.3  # the thread is at work; it ends inside the measurement
perf_cpu_ms "$pid" 4 >"$E2E_TMP/cpu"
kill "$pid"
cat "$E2E_TMP/cpu"
awk -F= '$1 == "cpu_ms" {exit !($2 > 0)}' "$E2E_TMP/cpu" || e2e_fail "the ended thread's work is not counted"
awk -F= '$2 < 0 {exit 1}' "$E2E_TMP/cpu" || e2e_fail "a figure below zero"
echo "cpu figure: ok"
