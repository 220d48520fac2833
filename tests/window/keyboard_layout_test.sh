#!/usr/bin/env bash
# On a French keyboard the game's letters are the keys labelled with them,
# as the X server's keymap names each key: the key labelled A, where a US
# keyboard has Q, takes the scanner labels off, and the one labelled Q does
# nothing. The Windows game under Wine is held to the same (tests/windows/).
# usage: keyboard_layout_test.sh BINARY DATA_DIR FRAME_MATCH
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 frame_match=$3

start_x 24
setxkbmap -display "$DISPLAY" fr || fail "setxkbmap could not give the X server a French keyboard"
start_game "$data" "$binary"

# A 24-bit X screen keeps its pixels in 32 bits, and so does the game.
view_is() {
  import -display "$DISPLAY" -window "$wid" BMP3:"$work/view.bmp" 2>/dev/null &&
    "$frame_match" "$work/view.bmp" "$data" "$1" 32 >/dev/null 2>&1
}
keys_follow_labels view_is

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status"
echo "PASS: on a French keyboard the key labelled A takes the scanner labels off and the one labelled Q does nothing"
