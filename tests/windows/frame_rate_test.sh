#!/usr/bin/env bash
# The Windows game under Wine shows 70 frames a second (68 to 72), as on
# Linux: counted from its own frame counter on two grabs of the window eight
# seconds apart. Wine's retrace wait for the library's DirectDraw drivers
# returned at once, and the game ran three to five times too fast.
# usage: frame_rate_test.sh ZIP WINEPREFIX READ_DEBUG_TEXT GRAB_TWICE
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 read_debug_text=$3 grab_twice=$4

start_x 24
start_wine "$prefix"
unzip_game "$zip"
start_windows_game "$game_dir"
read -r x y < <(awk -F'[x+]' '{ print $3, $4 }' <<<"$(client_area)")

# Counted once the loading is done and the counter shows, from two grabs of
# the window's corner eight seconds apart, each timed by its own round trip
# to the X server.
counter_shown() {
  game_still_starting
  "$grab_twice" "$work/first.bmp" "$work/second.bmp" 0 "$x" "$y" >/dev/null &&
    "$read_debug_text" "$work/first.bmp" "$game_dir/info_font_1.pcx" 1 >/dev/null
}
wait_until 10 "the frame counter to show in the window's corner" counter_shown
times=$("$grab_twice" "$work/first.bmp" "$work/second.bmp" 8 "$x" "$y") || fail "the timed grabs of the window's corner failed"
read -r t_start t_end <<<"$times"
n_start=$("$read_debug_text" "$work/first.bmp" "$game_dir/info_font_1.pcx" 1) || true
n_end=$("$read_debug_text" "$work/second.bmp" "$game_dir/info_font_1.pcx" 1) || true
[ -n "$t_start" ] && [ -n "$t_end" ] && [ -n "$n_start" ] && [ -n "$n_end" ] ||
  fail "could not read the frame counter on the timed grabs (times '$times', counts '$n_start' '$n_end')"
fps=$(awk -v n0="$n_start" -v n1="$n_end" -v t0="$t_start" -v t1="$t_end" \
  'BEGIN { printf "%.1f", (n1 - n0) / (t1 - t0) }')
echo "frames $n_start -> $n_end over $t_start .. $t_end: $fps per second"
awk -v f="$fps" 'BEGIN { exit !(f >= 68 && f <= 72) }' || fail "frame rate $fps is outside 68 to 72"

activate_windows_game
quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status"
echo "PASS: $fps frames a second under Wine"
