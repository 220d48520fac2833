#!/usr/bin/env bash
# The real game from start to Escape under valgrind in a private X server:
# every view flown through, then no leak and no invalid access reported, and
# the artwork released: what is still reachable at exit is only the library's
# and X's own.
# Entries in valgrind.supp cover what the library and X do on their own.
# usage: valgrind_test.sh DEPTH BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3
suppressions="$(cd "$(dirname "$0")" && pwd)/valgrind.supp"
log=$work/valgrind.log
# On any failure, valgrind's own account goes to the test's output first.
trap 'status=$?; [ $status -ne 0 ] && cat "$log" "$work/xvfb.log" >&2; end_session' EXIT

# start_game runs one program by name: this one runs the game under valgrind.
# valgrind runs one thread at a time; its fair scheduling hands that turn
# round in order, so on a busy machine the library's input and timer threads,
# which wake every millisecond, cannot keep the game's thread waiting.
cat >"$work/under_valgrind" <<EOS
#!/bin/sh
exec valgrind --fair-sched=yes --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
  --suppressions="$suppressions" --num-callers=30 --log-file="$log" "$binary"
EOS
chmod +x "$work/under_valgrind"

start_x "$depth"
start_game "$data" "$work/under_valgrind"

# Every step of the frame: flying and turning with the scanner on, both
# maps, back to the flight view, the scanner off, the counter reset.
hold Up 2
hold s 1
hold Right 1.5
hold Left 1
hold 2 1
hold 3 1
hold 1 1
hold Down 1
hold space 0.5
hold a 0.5
hold c 0.5
quit_game

if [ "$status" != 0 ]; then
  fail "the game under valgrind ended with status $status (99: valgrind found errors)"
fi
grep -q 'ERROR SUMMARY: 0 errors' "$log" || fail "valgrind reported errors"
grep -q -e 'definitely lost: 0 bytes' -e 'All heap blocks were freed' "$log" || fail "valgrind found leaks"
# Some tens of kilobytes stay with the library and X; the artwork left
# unreleased would be megabytes.
reachable=$(sed -n 's/.*still reachable: \([0-9,]*\) bytes.*/\1/p' "$log" | tr -d ,)
[ "${reachable:-0}" -lt $((1024 * 1024)) ] \
  || fail "$reachable bytes still reachable at exit: the assets were not all released"
grep -E 'in use at exit|definitely lost|possibly lost|still reachable|ERROR SUMMARY' "$log"
echo "PASS: start to Escape under valgrind at $depth bits"
