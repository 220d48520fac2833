#!/usr/bin/env bash
# Every speed figure of the game beside its yardstick, in one run: the frame
# benchmark (each view's time over the floor of the library, and the same
# views drawn through the plain calls), the processor time per frame and the
# time from a key press to the screen against the plain loop, measured beside
# it (frame_cpu.sh: a key may come at most one retrace period, 14.3 ms,
# later than the plain loop's, median and 99th percentile), and the start-up
# against the least start.
#   scripts/figures.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build/test) must be a build with the tests, as CMake
# configures one by default: the measuring programs are built with them.
# A build without (-DVASTERON_TESTS=OFF, or -DVASTERON_BENCH=OFF) is
# refused, with the two options that bring them back.
# Each script prints its own verdict; this ends with the first that failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
runs=${2:-9}
source "$root/bench/lib.sh"
need_bench_build "$build" "$build/bench/vasteron_frame_bench"

status=0
echo "== frame benchmark"
"$build/bench/vasteron_frame_bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true || status=$?
echo "== processor time per frame, and key press to screen"
"$root/scripts/frame_cpu.sh" "$build" "$runs" || [ "$status" -ne 0 ] || status=1
echo "== start-up"
"$root/scripts/startup_time.sh" "$build" "$runs" || [ "$status" -ne 0 ] || status=1
exit "$status"
