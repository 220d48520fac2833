#!/usr/bin/env bash
# The Windows game under Wine on a French keyboard: its letters are the keys
# labelled with them, as on Linux (tests/window/keyboard_layout_test.sh),
# not the keys in the places a US keyboard has them. The key labelled A,
# where a US keyboard has Q, takes the scanner labels off, and the one
# labelled Q does nothing; Escape ends the game with 0.
# usage: keyboard_layout_test.sh ZIP WINEPREFIX LINUX_DATA_DIR FRAME_MATCH
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 data=$3 frame_match=$4

start_x 24
# Before Wine starts: each Wine program reads the X server's keymap as it
# starts, and gives each key its virtual key from its label.
setxkbmap -display "$DISPLAY" fr || fail "setxkbmap could not give the X server a French keyboard"
start_wine "$prefix"
unzip_game "$zip"
start_windows_game "$game_dir"
activate_windows_game
keys_follow_labels shows_view

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"
echo "PASS: on a French keyboard the key labelled A takes the scanner labels off and the one labelled Q does nothing"
