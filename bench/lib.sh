# What the speed scripts (scripts/startup_time.sh, scripts/frame_cpu.sh) share
# beyond the X session of tests/support/x_session.sh, sourced here: the check
# that a build holds the measuring programs.

source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x_session.sh"

# Ends a measuring script at once, with status 2, when any of the files after
# BUILD is not there, saying how to build them: the measuring programs are
# built with the tests (VASTERON_TESTS, on unless turned off), and a build
# configured with -DVASTERON_TESTS=OFF or -DVASTERON_BENCH=OFF has none.
need_bench_build() {
  local build=$1 needed
  shift
  for needed in "$@"; do
    [ -e "$needed" ] || {
      echo "missing $needed: the measuring programs are built with the tests; build them with" \
           "cmake -S $x_session_root -B $build -DVASTERON_TESTS=ON -DVASTERON_BENCH=ON && cmake --build $build" >&2
      exit 2
    }
  done
}
