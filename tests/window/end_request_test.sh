#!/usr/bin/env bash
# The other ways the game can be ended, TRIES times each, flying when asked:
#   TERM, INT, HUP  a signal (a log-out, Ctrl+C, a closed terminal): the game
#                   ends within a second by that same signal, having said
#                   nothing, neither aborting nor hanging;
#   close           its window's close button, as openbox sends it (Alt+F4):
#                   it ends within a second with status 0, as after Escape.
#   destroy         its window destroyed under it: one line on standard error
#                   and status -1 (255), not Xlib's dump.
# After each the shared memory the library made for the screen, which the
# system keeps after a process that never released it, is gone.
# usage: end_request_test.sh TERM|INT|HUP|close|destroy TRIES BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
mode=$1 tries=$2 binary=$3 data=$4

case "$mode" in
  TERM|INT|HUP) want_status=$(( 128 + $(kill -l "$mode") )) want_err="" ;;
  close) want_status=0 want_err="" ;;
  destroy) want_status=255 want_err="Vasteron ends: its window was destroyed" ;;
  *) fail "unknown mode $mode" ;;
esac

start_x 24
start_openbox
slowest=0
# The shared memory segments there are (their ids), and those a process made.
segments() { awk 'NR > 1 { print $2 }' /proc/sysvipc/shm | sort; }
segments_made_by() { awk -v pid="$1" 'NR > 1 && $5 == pid { print $2 }' /proc/sysvipc/shm | sort; }

for try in $(seq "$tries"); do
  # Process ids come round again: one left by an earlier process of the same id is not the game's.
  segments >"$work/segments_before"
  start_game "$data" "$binary"
  hold Up 0.2   # flying, so the game is busy drawing when the end comes
  since=$(now_ms)
  case "$mode" in
    close) xdotool windowactivate --sync "$wid" key alt+F4 ;;
    destroy) xdotool windowclose "$wid" ;;
    *) kill -s "$mode" "$game_pid" ;;
  esac
  ended_within_a_second "$since" "$mode (try $try)"
  kept=$(segments_made_by "$ended_pid" | comm -23 - "$work/segments_before")
  [ "$status" = "$want_status" ] || fail "try $try: status $status, not $want_status: $(cat "$work/game.err")"
  [ "$(cat "$work/game.err")" = "$want_err" ] || fail "try $try: standard error was: $(cat "$work/game.err")"
  [ -z "$kept" ] || fail "try $try: the game's shared memory was kept (segment $kept)"
  [ "$took" -gt "$slowest" ] && slowest=$took
done
echo "PASS: $tries tries ($mode), each ended with status $want_status; slowest ${slowest} ms"
