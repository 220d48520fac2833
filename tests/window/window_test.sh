#!/usr/bin/env bash
# The real window in a private X server at the given depth: its title, its
# depth, the mouse pointer where start-up put it, the debug text moving while
# Up is held, and Escape ending with 0.
# usage: window_test.sh DEPTH BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3

start_x "$depth"
start_game "$data" "$binary"

title=$(xdotool getwindowname "$wid")
[ "$title" = "$GAME_TITLE" ] || fail "title is '$title'"

window_depth=$(xwininfo -id "$wid" | awk '/Depth:/ {print $2}')
[ "$window_depth" = "$depth" ] || fail "window depth $window_depth on a $depth-bit screen"

# The pointer starts 10 pixels right of and below the drawing area's corner
# (the X server puts it in the middle of the screen).
read -r left top < <(xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
                                                END {print x, y}')
eval "$(xdotool getmouselocation --shell)"
[ "$X,$Y" = "$((left + 10)),$((top + 10))" ] \
  || fail "the pointer is at ($X, $Y), not at (10, 10) of the window at ($left, $top)"

# The debug text: the velocity line and the position lines, in the box at
# (10, 20) of the window, change while Up is held.
shot "$work/before.png"
hold Up 0.5
sleep 0.2
shot "$work/after.png"
changed=$("$picture_check" changed "$work/before.png" "$work/after.png" "$((left + 10)),$((top + 20)),300,30" 21) ||
  fail "the debug text did not change while Up was held: $changed"

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with status $status"
echo "PASS: window at $depth bits"
