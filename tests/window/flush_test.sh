#!/usr/bin/env bash
# Each frame is at the X server before the game draws the next: stopped as it
# begins a frame (stop_after_copy.cpp), the game can send nothing more, and
# its window must already show every pixel of the frame it copied last. A
# game that leaves its copies waiting in the X library's queue fails at once:
# there they wait for the next round trip, a frame later. Nothing here is
# timed, so a busy machine only makes it slower.
# usage: flush_test.sh BINARY DATA_DIR STOP_AFTER_COPY.so
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 shim=$3
stops=5

start_x 24
(cd "$data" && VASTERON_STOP_DIR="$work" VASTERON_STOPS=$stops LD_PRELOAD="$shim" exec "$binary") \
  >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
focus_game_window

stopped() { [ "$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null)" = T ]; }
for stop in $(seq 0 $((stops - 1))); do
  for _ in $(seq 600); do
    stopped && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before stop $stop: $(cat "$work/game.err")"
    sleep 0.05
  done
  stopped || fail "the game never stopped for stop $stop"
  import -display "$DISPLAY" -window "$wid" "$work/window_$stop.png"
  kill -CONT "$game_pid"
  for _ in $(seq 200); do
    [ -e "$work/stop_$stop.ppm" ] && break
    sleep 0.05
  done
  [ -e "$work/stop_$stop.ppm" ] || fail "the game saved no screen at stop $stop: $(cat "$work/game.err")"
  differing=$(compare -metric AE "$work/window_$stop.png" "$work/stop_$stop.ppm" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "stop $stop: the window differs from the frame copied in $differing pixels"
done
quit_game
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "PASS: at each of $stops stops the window showed the frame copied last"
