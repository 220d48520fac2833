#!/usr/bin/env bash
# The names a desktop knows the game's window by, as the X server holds
# them: the class the desktop entry names, the game's process and machine,
# and the title in UTF-8.
# usage: window_names_test.sh BINARY DATA_DIR DESKTOP_ENTRY READ_WINDOW
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 entry=$3 read_window=$4

start_x 24
start_game "$data" "$binary"

found=$("$read_window" "$wid" class vasteron Vasteron pid "$game_pid" machine "$(uname -n)" \
                              utf8-title "$GAME_TITLE" 2>&1) ||
  fail "the window's names are not the game's: $found"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$startup_class" = Vasteron ] || fail "the desktop entry's StartupWMClass is '$startup_class', not the window's class"

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with status $status"
echo "PASS: the window's class, process, machine and UTF-8 title"
