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
launch_game "$data" env VASTERON_STOP_DIR="$work" VASTERON_STOPS=$stops LD_PRELOAD="$shim" "$binary"
focus_game_window

stopped() {
  game_ended && fail "the game ended before stop $stop: $(cat "$work/game.err")"
  [ "$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null)" = T ]
}
screen_saved() {
  game_ended && fail "the game ended before it saved the screen of stop $stop: $(cat "$work/game.err")"
  [ -e "$work/stop_$stop.ppm" ]
}
for stop in $(seq 0 $((stops - 1))); do
  wait_until 30 "the game to stop for stop $stop" stopped
  import -display "$DISPLAY" -window "$wid" png:"$work/window_$stop.png"
  kill -CONT "$game_pid"
  wait_until 30 "the game to save the screen it copied at stop $stop" screen_saved
  differing=$("$picture_check" same "$work/window_$stop.png" "$work/stop_$stop.ppm") ||
    fail "stop $stop: the window differs from the frame copied: $differing"
done
quit_game
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "PASS: at each of $stops stops the window showed the frame copied last"
