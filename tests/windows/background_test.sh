#!/usr/bin/env bash
# The Windows game under Wine runs on while another program's window is the
# active one, as the Linux game does: with the ship flying, another window
# made active (and Windows's foreground no longer the game's), the frame
# count goes on and the ship goes on moving; the session's end, told then,
# ends the game within a second with status 0; and a start that fails while
# another window is active shows its message box all the same.
# usage: background_test.sh ZIP WINEPREFIX READ_DEBUG_TEXT GRAB_TWICE
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 read_debug_text=$3 grab_twice=$4
need_windows_helper end_session
need_windows_helper message_box

start_x 24
start_wine "$prefix"
unzip_game "$zip"

read_number() {   # line what: sets number
  number=""
  got_number() { number=$(shown_number "$1") && [ -n "$number" ]; }
  wait_until 10 "the window to show its $2" got_number "$1"
}

start_windows_game "$game_dir"
activate_windows_game
# Flying toward -x, the start's heading: the ship's x goes down every frame.
hold Up 0.5
activate_another_window

read_number 1 "frame count"; frames_before=$number
read_number 3 "ship's x"; x_before=$number
sleep 2
read_number 1 "frame count"; frames_after=$number
read_number 3 "ship's x"; x_after=$number
# Two seconds at 70 frames a second: well over a hundred frames.
[ $(( frames_after - frames_before )) -ge 100 ] ||
  fail "in the background the frame count went from $frames_before to $frames_after in 2 s"
awk -v a="$x_before" -v b="$x_after" 'BEGIN { exit !(b != a) }' ||
  fail "in the background the ship stood at x $x_before for 2 s"
echo "in the background: frames $frames_before -> $frames_after, x $x_before -> $x_after in 2 s"

since=$(now_ms)
run_windows_helper end_session "$GAME_TITLE" >/dev/null
ended_within_a_second "$since" "the session's end, in the background"
[ "$status" = 0 ] || fail "in the background the session's end ended the game with $status: $(cat "$work/game.err")"
[ ! -s "$work/game.err" ] || fail "in the background the session's end: the game said: $(cat "$work/game.err")"
echo "in the background the session's end ended the game in $took ms with 0"

# Started from a folder without its data while the other window is active.
mkdir "$work/elsewhere"
cp "$game_dir/vasteron.exe" "$work/elsewhere/"
(cd "$work/elsewhere" && exec timeout -k 5 60 "$WINE" ./vasteron.exe) >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
box=$(run_windows_helper message_box "$GAME_TITLE" close 20) ||
  fail "a start that failed with another window active showed no message box: $(cat "$work/game.err")"
[[ "$box" == "cannot load info_font_1.pcx: file is missing from "* ]] ||
  fail "the message box of a start that failed with another window active reads: $box"
wait_for_game "$GAME_END_S" "the game to end once its message box was closed"
[ "$status" = 255 ] || fail "the failed start ended with $status"
echo "PASS: with another window active the game ran on, ended on the session's end in $took ms with 0, and a failed start showed its box"
