#!/usr/bin/env bash
# The game shows one frame per retrace: 60 to 75 frames a second, counted
# from its own frame counter on two grabs of the screen a few seconds apart.
# Each grab is timed by its own round trip to the X server: a screenshot
# program's start-up, slow and uneven on a busy machine, would blur when
# the frame was shown by a second or more.
# usage: frame_rate_test.sh DEPTH BINARY DATA_DIR READ_DEBUG_TEXT GRAB_TWICE
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3 read_debug_text=$4 grab_twice=$5

start_x "$depth"
start_game "$data" "$binary"

read -r t_start t_end < <("$grab_twice" "$work/first.bmp" "$work/second.bmp" 3) || true
n_start=$("$read_debug_text" "$work/first.bmp" "$data/info_font_1.pcx" 1) || true
n_end=$("$read_debug_text" "$work/second.bmp" "$data/info_font_1.pcx" 1) || true
[ -n "$t_start" ] && [ -n "$n_start" ] && [ -n "$n_end" ] || fail "could not read the frame counter"
fps=$(awk -v n0="$n_start" -v n1="$n_end" -v t0="$t_start" -v t1="$t_end" \
  'BEGIN { printf "%.1f", (n1 - n0) / (t1 - t0) }')
echo "frames $n_start -> $n_end over $t_start .. $t_end: $fps per second"
awk -v f="$fps" 'BEGIN { exit !(f >= 60 && f <= 75) }' || fail "frame rate $fps is outside 60 to 75"

quit_game
[ "$status" = 0 ] || fail "Escape did not end the game with 0"
echo "PASS: frame rate at $depth bits"
