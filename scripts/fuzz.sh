#!/usr/bin/env bash
# Fuzzes the checks that guard the library's BMP and PCX readers with
# libFuzzer, built with clang in build/fuzz. Seeds: good and damaged sheets
# and fonts written by fuzz_seeds, plus the painted artwork.
#   scripts/fuzz.sh [SECONDS] [JOBS]     default 60 seconds, one job
# What the fuzzer finds is kept in build/fuzz/findings/ and ends the run
# with a failure; the inputs it found interesting stay in
# build/fuzz/corpus/found/ for the next run. Afterwards every input is
# replayed under valgrind, which sees the library's own reads and writes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
build=build/fuzz

# The game itself is built here too: so clang, as well as gcc, compiles every
# file of it without a warning.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVASTERON_FUZZ=ON -DVASTERON_TESTS=OFF -DVASTERON_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target asset_checks_fuzz asset_checks_replay fuzz_seeds vasteron_data vasteron

seeds=$build/corpus/seeds
found=$build/corpus/found
findings=$build/findings
rm -rf "$seeds"
mkdir -p "$seeds" "$found" "$findings"
"$build/tests/fuzz/fuzz_seeds" "$seeds" "$build/data"

# The biggest painted sheet is 1.4 MB; longer inputs are cut to 128 KB, which
# still reaches every header field and the checks' row arithmetic.
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512
         -max_len=131072 -artifact_prefix="$findings/" -print_final_stats=1)
[ "$jobs" -gt 1 ] && options+=(-fork="$jobs")
# The fuzzer's running commentary goes to a log; the summary, or on a
# finding the end of the log, comes to the terminal.
log=$build/fuzz.log
if ! "$build/tests/fuzz/asset_checks_fuzz" "${options[@]}" "$found" "$seeds" >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "the fuzzer found something: see $findings/ and $log" >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$log" || tail -n 5 "$log"

# The sanitizers see only our code; valgrind watches the library read them.
valgrind -q --error-exitcode=3 --suppressions=tests/fuzz/replay.supp \
  "$build/tests/fuzz/asset_checks_replay" "$found" "$seeds"
