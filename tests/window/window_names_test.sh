#!/usr/bin/env bash
# The names a desktop knows the game's window by, as xprop reads them: the
# class the desktop entry names, the game's process and machine, and the
# title in UTF-8.
# usage: window_names_test.sh BINARY DATA_DIR DESKTOP_ENTRY
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2 entry=$3

start_x 24
start_game "$data" "$binary"

# Prints the value of a property of the game's window, as xprop gives it
# after "NAME(TYPE) = ", or fails naming what it found instead.
property() {
  local name=$1 type=$2 line
  line=$(xprop -id "$wid" "$name")
  [[ "$line" == "$name($type) = "* ]] || fail "$name is not set as $type: $line"
  echo "${line#"$name($type) = "}"
}

class=$(property WM_CLASS STRING)
[ "$class" = '"vasteron", "Vasteron"' ] || fail "WM_CLASS is $class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$startup_class" = Vasteron ] || fail "the desktop entry's StartupWMClass is '$startup_class', not the window's class"

pid=$(property _NET_WM_PID CARDINAL)
[ "$pid" = "$game_pid" ] || fail "_NET_WM_PID is $pid, the game is $game_pid"
machine=$(property WM_CLIENT_MACHINE STRING)
[ "$machine" = "\"$(uname -n)\"" ] || fail "WM_CLIENT_MACHINE is $machine on $(uname -n)"

title=$(property _NET_WM_NAME UTF8_STRING)
[ "$title" = "\"$GAME_TITLE\"" ] || fail "_NET_WM_NAME is $title"

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with status $status"
echo "PASS: the window's class, process, machine and UTF-8 title"
