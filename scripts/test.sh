#!/usr/bin/env bash
# Builds Vasteron and runs every test: the unit and drawing tests, the real
# window in a private X server, and the same unit and drawing tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing
# run of the checks that guard the picture readers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"
# The frame benchmark and the start-up stamp are built with the rest, and the
# benchmark runs once, briefly, so neither can rot unnoticed.
cmake -S . -B build/test -DVASTERON_BENCH=ON >/dev/null
cmake --build build/test -j"$jobs" --target vasteron_frame_bench vasteron_first_frame_stamp
build/test/bench/vasteron_frame_bench --benchmark_min_time=0.001 >/dev/null

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVASTERON_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE window

# Under a minute of fuzzing the picture checks; scripts/fuzz.sh SECONDS runs longer.
scripts/fuzz.sh 50
