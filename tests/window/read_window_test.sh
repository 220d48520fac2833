#!/usr/bin/env bash
# read_window's answers about the root window of a private X server, whose
# size, depth and pointer the server's start fixes: a rule that holds passes,
# one that does not fails saying what was found, a name the window lacks is
# not set, and a window that does not exist or a rule it does not know is
# refused, never judged.
# usage: read_window_test.sh READ_WINDOW
source "$(dirname "$0")/lib.sh"
read_window=$1
failed=0

# The screen start_x makes, at 16 bits; Xvfb starts the pointer at its middle.
start_x 16

expect() {   # STATUS SAYS ARGUMENTS...: read_window ARGUMENTS... exits with STATUS, printing SAYS
  local want=$1 says=$2 got=0
  shift 2
  "$read_window" "$@" >"$work/out" 2>&1 || got=$?
  [ "$got" = "$want" ] || { echo "FAIL: read_window $* exited $got, not $want: $(cat "$work/out")"; failed=1; }
  [ -z "$says" ] || holds_line "$work/out" "$says" ||
    { echo "FAIL: read_window $* said \"$(cat "$work/out")\", not \"$says\""; failed=1; }
}

expect 0 "" root size 1024 768 depth 16 pointer-at 512 384
expect 1 "the window is 1024 x 768, not 800 x 600" root size 800 600
expect 1 "the window is 16 bits deep, not 24" root depth 24
expect 1 "the pointer is at (512, 384) of the window, not at (10, 10)" root pointer-at 10 10
expect 1 "the window is the root: no window manager framed it" root framed
expect 1 "WM_NAME is not set, not \"Vasteron\"" root title Vasteron
expect 1 "WM_CLASS is not set, not \"vasteron\", \"Vasteron\"" root class vasteron Vasteron
expect 1 "_NET_WM_PID is not set as one CARDINAL, not 1" root pid 1
# Every rule is judged: the one that holds says nothing, each other one line.
"$read_window" root depth 16 size 1 1 title x >"$work/out" 2>&1 || true
[ "$(wc -l <"$work/out")" = 2 ] || { echo "FAIL: two rules out of three failed, and it said: $(cat "$work/out")"; failed=1; }
expect 0 "1024x768+0+0" root area
expect 2 "" 0x1 size 1024 768       # no such window
expect 2 "" root size 1024          # a rule short of a value
expect 2 "" root colour red
expect 2 "" 12ab depth 16

[ "$failed" = 0 ] && echo "PASS: read_window's rules"
exit "$failed"
