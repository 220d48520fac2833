#!/usr/bin/env bash
# The real window in a private X server at the given depth: its title, its
# size and depth, the mouse pointer where start-up put it, each press of Up
# seen by the frame after the one it went down on, or the next, and Escape
# ending with 0.
# usage: window_test.sh DEPTH BINARY DATA_DIR READ_WINDOW KEY_FRAMES
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3 read_window=$4 key_frames=$5

start_x "$depth"
start_game "$data" "$binary"

# The window as the player's desktop shows it, and the pointer 10 pixels
# right of and below its corner, where start-up put it (the X server puts it
# in the middle of the screen).
found=$("$read_window" "$wid" title "$GAME_TITLE" size 800 600 depth "$depth" pointer-at 10 10 2>&1) ||
  fail "the window is not as shown to a player: $found"

# Up, pressed ten times: the game takes the keys in with the round trip that
# sends each frame, so a key that goes down while frame m is on the screen is
# seen by frame m + 1, or by m + 2 when it came just after that round trip.
# Counted in frames off the window's own frame counter, on a busy machine too;
# a game that leaves its keys to the library's input thread, which wakes up
# to 40 ms late, misses that now and then.
presses=$("$key_frames" "$wid" "$data/info_font_1.pcx" 10 2>&1) ||
  fail "a press of Up reached the screen late: $presses"
echo "$presses"

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with status $status"
echo "PASS: window at $depth bits"
