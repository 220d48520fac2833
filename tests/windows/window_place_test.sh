#!/usr/bin/env bash
# The Windows game under Wine on small desktops, as a program that does not
# know the display scale sees a scaled screen: Wine virtual desktops, where
# Windows, not the window manager, places windows. On 1097 x 630, barely
# taller than the window with its title bar (a 1920 x 1080 screen at 175 %
# gives 1097 x 617, which has Wine 10 make no window of 800 x 600 at all,
# though Windows does), the window lies within the work area, its title bar
# in it, where the player can take hold of it, and Escape ends the game with
# 0. On 800 x 600, too small for the window and its title bar, the game
# says so in words, on standard error and in its message box, and ends with
# -1 (255) once the box is closed.
# usage: window_place_test.sh ZIP WINEPREFIX
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2
need_windows_helper window_place
need_windows_helper message_box

# Transcribed from what the game is to say, not read from it.
too_small="Vasteron cannot start: the desktop is 800 x 600, too small for its 800 x 600 window and its title bar; a smaller display scale (Settings, System, Display, Scale) gives it room"

# An X screen of the larger desktop's size: Wine 10 gives a virtual desktop
# the size asked for only when it is one of its display modes, as 1097 x 630
# is not, and the X screen's size otherwise.
start_x 24 1097x630
start_wine "$prefix"
unzip_game "$zip"

# Starts the game in the Wine desktop, as a double-click does, in its folder.
start_in_desktop() {
  (cd "$game_dir" && exec timeout -k 5 120 "$WINE" "$helper_dir/in_desktop.exe" "$desktop_name" vasteron.exe) \
    >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
}

# Where the game's window lies, as window_place tells it, in window_*,
# drawing_*, work_* (left, top, right, bottom); false until its drawing
# area is 800 x 600.
placed() {
  game_still_starting
  run_in_desktop "$helper_dir/window_place.exe" "$GAME_TITLE" 2>/dev/null | tr -d '\r' >"$work/place" || return 1
  local what l t r b
  while read -r what l t r b; do
    case $what in
      window | drawing | work) printf -v "${what}_left" %s "$l"; printf -v "${what}_top" %s "$t"
                               printf -v "${what}_right" %s "$r"; printf -v "${what}_bottom" %s "$b" ;;
    esac
  done <"$work/place"
  last_seen="$(tr '\n' ' ' <"$work/place")"
  [ "$((drawing_right - drawing_left))x$((drawing_bottom - drawing_top))" = 800x600 ]
}

start_wine_desktop scaled 1097x630
start_in_desktop
wait_until "$FIRST_FRAME_S" "the game's window of 800 x 600 on the desktop of 1097 x 630" placed
where="window $window_left,$window_top to $window_right,$window_bottom in the work area $work_left,$work_top to $work_right,$work_bottom"
[ "$window_top" -ge "$work_top" ] || fail "the title bar lies above the work area: $where"
[ "$window_left" -ge "$work_left" ] && [ "$window_right" -le "$work_right" ] ||
  fail "the window lies beyond the work area's sides: $where"
[ "$drawing_top" -lt "$work_bottom" ] || fail "the drawing area lies below the work area: $where"
echo "on 1097 x 630: $where"
xdotool windowactivate "$desktop_wid" 2>/dev/null || true
quit_game
[ "$status" = 0 ] || fail "on 1097 x 630, Escape ended the game with $status: $(cat "$work/game.err")"

# Its message boxes bear the program's name until the window has its title.
start_wine_desktop small 800x600
start_in_desktop
run_in_desktop "$helper_dir/message_box.exe" vasteron close 20 >"$work/box.crlf" 2>"$work/box.err" ||
  fail "no message box on 800 x 600: $(cat "$work/box.err" "$work/game.err")"
wait_for_game "$GAME_END_S" "the game to end on 800 x 600 once its message box was closed"
[ "$status" = 255 ] || fail "on 800 x 600 the game ended with status $status"
[ "$(tr -d '\r' <"$work/box.crlf")" = "$too_small" ] || fail "on 800 x 600 the message box reads: $(cat "$work/box.crlf")"
[ "$(tr -d '\r' <"$work/game.err")" = "$too_small" ] || fail "on 800 x 600 standard error was: $(cat "$work/game.err")"
echo "PASS: on 1097 x 630 the window lies within the work area, its title bar in it, and Escape ends it with 0; on 800 x 600 the game says the desktop is too small and ends with 255"
