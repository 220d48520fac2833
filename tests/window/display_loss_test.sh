#!/usr/bin/env bash
# Losing the display mid-game, TRIES times: the X server ending as a log-out
# ends it ("server"), or a window manager's force-quit cutting the game's
# connection ("windowkill"). Each time the game must end on its own within a
# second, with one line on standard error and status -1 (255), not a signal.
# usage: display_loss_test.sh server|windowkill TRIES BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
mode=$1 tries=$2 binary=$3 data=$4
message="Vasteron ends: the connection to the display was lost"

[ "$mode" = windowkill ] && start_x 24
slowest=0
for try in $(seq "$tries"); do
  [ "$mode" = server ] && start_x 24
  start_game "$data" "$binary"
  hold Up 0.2   # flying, so the game is busy drawing when the display goes
  since=$(now_ms)
  if [ "$mode" = server ]; then
    kill -TERM "$xvfb_pid"
  else
    xdotool windowkill "$wid"
  fi
  ended_within_a_second "$since" "the display was lost"
  [ "$status" = 255 ] || fail "try $try: the game ended with status $status: $(cat "$work/game.err")"
  holds_line "$work/game.err" "$message" ||
    fail "try $try: stderr was not the one line: $(od -c "$work/game.err" | head -5)"
  [ "$took" -gt "$slowest" ] && slowest=$took
  [ "$mode" = server ] && stop_x
done
echo "PASS: $tries tries ($mode), each ended with 255 and one line; slowest ${slowest} ms"
