#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A short fuzz run of every target: builds them with clang in their own build
# folder and runs each from its seed corpus for FUZZ_SECONDS (default 15).
# Any crash, leak, undefined behaviour, hang or runaway allocation fails the
# run; the input that did it is kept in <build>/fuzz-findings/.
# Usage: fuzz/run_short.sh [--build-only] [build-dir]   (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-15}
targets=(store jpeg bmp sound_file ini)

# Every library instrumented, so the fuzzer sees the paths taken through our code.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKESTRUNE_TESTS=OFF -DKESTRUNE_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzz}"
$build_only && exit 0

# A request the allocator can never meet (the system's decoders compute a few
# from corrupt headers) returns null, as it does outside the sanitizer, and
# the code must cope; a granted allocation above 2 GB still fails the run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1"

findings="$build/fuzz-findings"
mkdir -p "$findings"
for t in "${targets[@]}"; do
  # New inputs go to a scratch folder: the seed corpus in the repository stays as it is.
  work=$(mktemp -d)
  log="$build/fuzz-$t.log"
  dict=$(ls fuzz/"$t"/*.dict 2>/dev/null | head -n1 || true)
  if ! "$build/fuzz/$t/${t}_fuzz" ${dict:+-dict="$dict"} -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$t-" \
      "$work" "fuzz/$t/corpus" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    rm -rf "$work"
    echo "fuzz: $t found a fault; the input is in $findings" >&2
    exit 1
  fi
  rm -rf "$work"
  echo "fuzz: $t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs, no fault"
done
