#!/usr/bin/env bash
# Runs the Windows tests under Wine RUNS times in a row (10 by default) and
# ends with how many runs passed, and how many times each test failed: under
# this machine's Wine, or with --debian 13 (or 12) under the Wine of a
# Debian root of that release, so that a Debian 12 machine proves the game
# under Debian 13's Wine 10 as well. Under `taskset -c A,B` everything keeps
# to those cores.
#   scripts/windows_wine_series.sh [--debian 12|13] [RUNS]
# Needs scripts/windows_build.sh's zip; here, also a test build (build/test,
# as scripts/test.sh makes it). The Debian root is made once with debootstrap
# under /var/tmp/vasteron-wine-root-<release>, with what scripts/deps.sh
# installs, its packages cached under /var/cache/vasteron-wine-root; the
# worktree is shown inside at the same path, and the tests are built there in
# build/wine-debian<release>. The root needs root.
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
release=""
if [ "${1:-}" = --debian ]; then
  release=$2
  shift 2
fi
runs=${1:-10}
zip=$(ls "$root_dir"/build/windows/vasteron-*-windows-x64.zip 2>/dev/null) ||
  { echo "no Windows zip: run scripts/windows_build.sh first" >&2; exit 2; }

# Runs the series in the test build BUILD of the worktree ROOT: one line a
# run, then the counts. The Wine named is the one the tests' lib.sh finds.
series() {
  local build=$1 root=$2 run passed=0 failures version
  : >"$build/wine_series_failures"
  version=$(bash -c 'source "$1" && "$WINE" --version' wine_version "$root/tests/windows/lib.sh")
  echo "$version; $runs runs; cores $(taskset -pc $$ | sed 's/.*: //'); load $(cut -d' ' -f1-3 /proc/loadavg)"
  for run in $(seq "$runs"); do
    if ctest --test-dir "$build" -L windows --output-on-failure >"$build/wine_series_$run.log" 2>&1; then
      passed=$((passed + 1))
      echo "run $run: passed"
    else
      failures=$(grep -oE '[0-9]+ - windows_[a-z0-9_]+' "$build/wine_series_$run.log" | awk '{ print $3 }' | tr '\n' ' ')
      echo "$failures" | tr ' ' '\n' | grep . >>"$build/wine_series_failures" || true
      echo "run $run: FAILED $failures(log: $build/wine_series_$run.log)"
    fi
  done
  echo "$passed of $runs runs passed"
  sort "$build/wine_series_failures" | uniq -c | awk '{ print "  " $2 " failed " $1 " times" }'
  [ "$passed" = "$runs" ]
}

if [ -z "$release" ]; then
  [ -e "$root_dir/build/test/CTestTestfile.cmake" ] || { echo "no test build: run scripts/test.sh first" >&2; exit 2; }
  series "$root_dir/build/test" "$root_dir"
  exit
fi

source "$root_dir/scripts/wine_root.sh"
enter_wine_root "$release" "$0" --debian "$release" "$runs"
open_wine_root "$release"
in_root "$wine_root" bash -c "$(declare -f series); runs=$runs; series '$root_dir/$wine_root_build' '$root_dir'"
