#!/usr/bin/env bash
# The screenshot script's steering helper: headings of the compass points
# (0 toward -x, 64 toward -y, 128 toward +x, 192 toward +y, 32 to a quarter
# of a turn between them), the shorter way to turn, and distances.
# usage: steer_test.sh STEER
set -euo pipefail
steer=$1
failed=0
expect() {   # WANT ARGS...: steer ARGS prints WANT
  local want=$1 got
  shift
  got=$("$steer" "$@") || got="(status $?)"
  [ "$got" = "$want" ] || { echo "FAIL: steer $* gave $got, not $want"; failed=1; }
}
expect 0 heading 10 10 0 10
expect 64 heading 10 10 10 0
expect 128 heading 10 10 20 10
expect 192 heading 10 10 10 20
expect 32 heading 0 0 -5 -5
expect 224 heading 0 0 -5 5
expect 8 heading 0 0 -7 -1      # an eighth of the way from -x to -y on the square
expect Right turn 0 64
expect Left turn 64 0
expect Left turn 8 240          # across 0, the short way
expect Right turn 240 8
expect 5 distance 1 1 4 5
expect 0 distance 3.5 -2 3.5 -2
"$steer" heading 1 2 x 4 >/dev/null 2>&1 && { echo "FAIL: a non-number was taken"; failed=1; }
[ "$failed" = 0 ] && echo "PASS: steer"
exit "$failed"
