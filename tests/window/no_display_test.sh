#!/usr/bin/env bash
# Without a display the game says so on the terminal and ends with -1 (255).
# usage: no_display_test.sh BINARY DATA_DIR
set -uo pipefail
binary=$1 data=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT
(cd "$data" && env -u DISPLAY "$binary") >/dev/null 2>"$err"
status=$?
[ "$status" = 255 ] || { echo "FAIL: status $status without a display"; exit 1; }
grep -q "no display could be opened" "$err" || { echo "FAIL: stderr was: $(cat "$err")"; exit 1; }
echo "PASS: no display gives 255 and: $(cat "$err")"
