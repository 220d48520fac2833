#!/usr/bin/env bash
# Runs a web test in an X session of its own (tests/support/x_session.sh): a
# private X server at 24 bits with openbox managing it, as a desktop gives a
# browser, and Debian's Python, whose Selenium and websocket the tests use.
# With --two-busy-cores, the X server, the browser and the test keep to two
# cores of the machine (TWO_CORES, as taskset -c takes them; by default the
# last two it may use), each with a busy process beside it. With --screen
# WxH, the X server's screen is that large (else 1024x768).
#   run.sh [--two-busy-cores] [--screen WxH] TEST.py BROWSER SITE [NAME=PATH...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --two-busy-cores ]; then
  shift
  cores=${TWO_CORES:-$(/usr/bin/python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[-2:])))')}
  exec env WEB_BUSY_CORES="$cores" taskset -c "$cores" "$0" "$@"
fi

screen=1024x768
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi

source "$here/../support/x_session.sh"

if [ -n "${WEB_BUSY_CORES:-}" ]; then
  start_busy "$(nproc)"
  echo "on cores $WEB_BUSY_CORES, each with a busy process beside"
fi

start_x 24 "$screen"
start_openbox
status=0
# -B: no compiled copies of the scripts and their helpers left in the
# source tree, which may be read-only and is no place for build output.
/usr/bin/python3 -B "$@" || status=$?
exit "$status"
