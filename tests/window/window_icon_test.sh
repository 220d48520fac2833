#!/usr/bin/env bash
# Under a real window manager (openbox), the game's window carries the
# game's own emblem as its icon, the one the title bar and the task switcher
# show, and not the library's default.
# usage: window_icon_test.sh BINARY DATA_DIR ICON.xpm READ_WINDOW
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 icon=$3 reader=$4

start_x 24
start_openbox

start_game "$data" "$binary"
# Framed by the window manager, and showing the emblem.
found=$("$reader" "$wid" framed icon "$icon" 2>&1) || fail "the window is not framed by openbox with the emblem as its icon: $found"

quit_game
[ "$status" = 0 ] || fail "the game did not end with 0"
echo "PASS: the window's icon is the emblem of $icon"
