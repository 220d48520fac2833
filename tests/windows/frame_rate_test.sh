#!/usr/bin/env bash
# The Windows game under Wine shows 70 frames a second (68 to 72), as on
# Linux: counted from its own frame counter on two screenshots eight seconds
# apart. Wine's retrace wait for the library's DirectDraw drivers returned at
# once, and the game ran three to five times too fast.
# usage: frame_rate_test.sh ZIP WINEPREFIX READ_DEBUG_TEXT
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 read_debug_text=$3

start_x 24
start_wine "$prefix"
unzip_game "$zip"
start_windows_game "$game_dir"
area=$(client_area)

count_at() {   # screenshot -> the time of the shot and the frame count
  local t0 t1
  t0=$(date +%s.%N)
  import -display "$DISPLAY" -window root "$work/$1.png"
  t1=$(date +%s.%N)
  convert "$work/$1.png" -crop "$area" +repage BMP3:"$work/$1.bmp"
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (a + b) / 2 }')" \
       "$("$read_debug_text" "$work/$1.bmp" "$game_dir/info_font_1.pcx" 1)"
}

# Counted from a second after the start, when the loading is done, and over
# eight seconds, so that the time a screenshot takes counts for little.
sleep 1
for _ in $(seq 20); do
  read -r t_start n_start < <(count_at first)
  [ -n "$n_start" ] && break
  sleep 0.2
done
sleep 8
read -r t_end n_end < <(count_at second)
[ -n "$n_start" ] && [ -n "$n_end" ] || fail "could not read the frame counter"
fps=$(awk -v n0="$n_start" -v n1="$n_end" -v t0="$t_start" -v t1="$t_end" \
  'BEGIN { printf "%.1f", (n1 - n0) / (t1 - t0) }')
echo "frames $n_start -> $n_end over $t_start .. $t_end: $fps per second"
awk -v f="$fps" 'BEGIN { exit !(f >= 68 && f <= 72) }' || fail "frame rate $fps is outside 68 to 72"

hold Escape 0.2
wait_for_windows_game
[ "$status" = 0 ] || fail "Escape ended the game with $status"
echo "PASS: $fps frames a second under Wine"
