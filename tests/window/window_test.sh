#!/usr/bin/env bash
# The real window in a private X server at the given depth: its title, its
# size and depth, the mouse pointer where start-up put it, the debug text moving while
# Up is held, and Escape ending with 0.
# usage: window_test.sh DEPTH BINARY DATA_DIR READ_WINDOW
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3 read_window=$4

start_x "$depth"
start_game "$data" "$binary"

# The window as the player's desktop shows it, and the pointer 10 pixels
# right of and below its corner, where start-up put it (the X server puts it
# in the middle of the screen).
found=$("$read_window" "$wid" title "$GAME_TITLE" size 800 600 depth "$depth" pointer-at 10 10 2>&1) ||
  fail "the window is not as shown to a player: $found"
area=$("$read_window" "$wid" area 2>&1) || fail "the window's place on the screen cannot be read: $area"
IFS='x+' read -r _ _ left top <<<"$area"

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
