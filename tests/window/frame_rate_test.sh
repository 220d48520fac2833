#!/usr/bin/env bash
# The game shows one frame per retrace: 60 to 75 frames a second, counted
# from its own frame counter on two screenshots a few seconds apart.
# usage: frame_rate_test.sh DEPTH BINARY DATA_DIR READ_DEBUG_TEXT
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3 read_debug_text=$4

start_x "$depth"
start_game "$data" "$binary"

count_at() {   # screenshot -> frame count; also records the time of the shot
  local t0 t1
  t0=$(date +%s.%N)
  import -display "$DISPLAY" -window root "$work/$1.png"
  t1=$(date +%s.%N)
  convert "$work/$1.png" BMP3:"$work/$1.bmp"
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (a + b) / 2 }')" \
       "$("$read_debug_text" "$work/$1.bmp" "$data/info_font_1.pcx" 1)"
}

read -r t_start n_start < <(count_at first)
sleep 3
read -r t_end n_end < <(count_at second)
[ -n "$n_start" ] && [ -n "$n_end" ] || fail "could not read the frame counter"
fps=$(awk -v n0="$n_start" -v n1="$n_end" -v t0="$t_start" -v t1="$t_end" \
  'BEGIN { printf "%.1f", (n1 - n0) / (t1 - t0) }')
echo "frames $n_start -> $n_end over $t_start .. $t_end: $fps per second"
awk -v f="$fps" 'BEGIN { exit !(f >= 60 && f <= 75) }' || fail "frame rate $fps is outside 60 to 75"

hold Escape 0.2
wait_for_game
[ "$status" = 0 ] || fail "Escape did not end the game with 0"
echo "PASS: frame rate at $depth bits"
