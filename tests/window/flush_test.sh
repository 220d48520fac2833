#!/usr/bin/env bash
# What the game copies reaches the window before it draws the next frame:
# stopped as it begins a frame (stop_after_copy.cpp), the game can send
# nothing more, and its window must already show every pixel it should.
# Nothing here is timed, so a busy machine only makes it slower.
#
# copied: at five stops the window shows every pixel of the frame the game
# copied last. A game that leaves its copies waiting in the X library's
# queue fails at once: there they wait for the next round trip, a frame later.
#
# edges: the ship flies up and to the left, the star field drifting right
# and down across the window's last column and last row, and at the first
# frame that lights a pixel of each the window shows the whole frame drawn
# in the back buffer, edges and all. At rest both edges are black, so only
# a flight shows a game that never sends them.
#
# usage: flush_test.sh copied|edges BINARY DATA_DIR STOP_AFTER_COPY.so
source "$(dirname "$0")/lib.sh"
mode=$1 binary=$2 data=$3 shim=$4

case $mode in
  copied) stopping=(VASTERON_STOPS=5) stops=5 ;;
  edges) stopping=(VASTERON_STOP_AT_EDGES=1) stops=2 ;;
  *) fail "no mode $mode: copied or edges" ;;
esac

start_x 24
launch_game "$data" env VASTERON_STOP_DIR="$work" "${stopping[@]}" LD_PRELOAD="$shim" "$binary"
focus_game_window
if [ "$mode" = edges ]; then
  # A few frames of Right turn the ship between left and up; then Up
  # stays held, and the ship speeds up that way to the end.
  hold Right 0.1
  xdotool keydown Up
fi

stopped() {
  game_ended && fail "the game ended before stop $stop: $(cat "$work/game.err")"
  [ "$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null)" = T ]
}
screen_saved() {
  game_ended && fail "the game ended before it saved the picture of stop $stop: $(cat "$work/game.err")"
  [ -e "$work/stop_$stop.ppm" ]
}
column_lit=0 row_lit=0
for stop in $(seq 0 $((stops - 1))); do
  if [ "$mode" = edges ]; then
    [ "$column_lit" = 1 ] && [ "$row_lit" = 1 ] && break
    wait_until 60 "a frame of the flight to light the window's last column or row" stopped
  else
    wait_until 30 "the game to stop for stop $stop" stopped
  fi
  import -display "$DISPLAY" -window "$wid" png:"$work/window_$stop.png"
  kill -CONT "$game_pid"
  wait_until 30 "the game to save the picture of stop $stop" screen_saved
  if [ "$mode" = copied ]; then
    differing=$("$picture_check" same "$work/window_$stop.png" "$work/stop_$stop.ppm") ||
      fail "stop $stop: the window differs from the frame copied: $differing"
    continue
  fi
  lit=""
  "$picture_check" lit "$work/stop_$stop.ppm" 799,0,1,600 >/dev/null && { column_lit=1; lit+=" column 799"; }
  "$picture_check" lit "$work/stop_$stop.ppm" 0,599,800,1 >/dev/null && { row_lit=1; lit+=" row 599"; }
  [ -n "$lit" ] || fail "stop $stop: the game stopped at a frame that lights neither edge"
  differing=$("$picture_check" same "$work/window_$stop.png" "$work/stop_$stop.ppm") ||
    fail "stop $stop, a frame lighting$lit: the window differs from the frame drawn: $differing"
  echo "stop $stop: a frame lighting$lit, in the window whole"
done
[ "$mode" = edges ] && xdotool keyup Up
quit_game
[ "$status" = 0 ] || fail "the game ended with status $status"
case $mode in
  copied) echo "PASS: at each of $stops stops the window showed the frame copied last" ;;
  edges) echo "PASS: the window showed frames lighting its last column and its last row, edges and all" ;;
esac
