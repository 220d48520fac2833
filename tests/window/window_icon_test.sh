#!/usr/bin/env bash
# Under a real window manager (openbox), the game's window carries the
# game's own emblem as its icon, the one the title bar and the task switcher
# show, and not the library's default.
# usage: window_icon_test.sh BINARY DATA_DIR ICON.xpm READ_WINDOW_ICON
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 icon=$3 reader=$4

start_x 24
start_openbox

start_game "$data" "$binary"
# Framed by the window manager: the game's window is no longer a child of the root.
parent=$(xwininfo -id "$wid" -tree | awk '/Parent window id/ {print $4}')
[ "$parent" != "$(xwininfo -root | awk '/Window id/ {print $4}')" ] || fail "openbox did not frame the window"
"$reader" "$wid" "$icon" >"$work/icon.log" || fail "the window's icon is not the emblem: $(cat "$work/icon.log")"

quit_game
[ "$status" = 0 ] || fail "the game did not end with 0"
echo "PASS: the window's icon is the emblem of $icon"
