#!/usr/bin/env bash
# The Windows game under Wine at the given X depth: its window's title, the
# pointer where start-up puts it, each view pixel for pixel the frame the
# Linux game composes headless after the same held keys (the flight view,
# the scanner labels, the near map and the far map), the whole window with
# nothing left out while the pointer sweeps across it and rests over the
# ship, that pointer the library's arrow as the system draws it, and Escape
# ending the game with 0.
# usage: views_test.sh DEPTH ZIP WINEPREFIX LINUX_DATA_DIR FRAME_MATCH POINTER_SEEN
source "$(dirname "$0")/lib.sh"
depth=$1 zip=$2 prefix=$3 data=$4 frame_match=$5 pointer_seen=$6

# The library's default arrow as the system shows it over the Linux game's
# window, read the same way (pointer_seen): 16 x 16, its tip the hot spot.
LIBRARY_ARROW="16x16 hot 1,1 seen 92"

start_x "$depth"
start_wine "$prefix"
# A 24-bit X screen keeps its pixels in 32 bits, and so does the game.
# Under Wine a 15-bit X screen is a 16-bit desktop: the game draws at 16
# bits there, and Wine cuts each pixel down to the screen's 15.
game_depth=$depth
[ "$depth" = 24 ] && game_depth=32
[ "$depth" = 15 ] && game_depth=16:15
unzip_game "$zip"
start_windows_game "$game_dir"

found=$("$read_window" "$wid" title "$GAME_TITLE" 2>&1) || fail "the window's title: $found"
area=$(client_area)
[ "${area%%+*}" = 800x600 ] || fail "the drawing area is $area, not 800 x 600"
read -r left top < <(awk -F'[x+]' '{ print $3, $4 }' <<<"$area")

# Start-up puts the pointer 10 pixels right of and below the drawing area's corner.
found=$("$read_window" "$wid" pointer-at 10 10 2>&1) || fail "start-up's pointer: $found"

activate_windows_game

# Moves the pointer across the drawing area in 21 steps along its middle,
# then leaves it over the ship, its tip at the ship's middle.
sweep_pointer() {
  local step
  for step in $(seq 0 20); do
    xdotool mousemove $((left + step * 40)) $((top + 300))
    sleep 0.02
  done
  xdotool mousemove $((left + 400)) $((top + 275))
}

# Wine sets the window's pointer once it has taken the X server's news of
# the mouse's last move, a little after xdotool has moved it: the pointer is
# looked at until it is the library's arrow, for at most POINTER_WAIT_MS.
POINTER_WAIT_MS=3000

check() {   # name keys-held-before-the-shot
  local name=$1 keys=$2 k pointer since
  for k in $(echo "$keys" | grep -o .); do hold "$k" 0.1; done
  sweep_pointer
  since=$(now_ms)
  until pointer=$("$pointer_seen") && [ "$pointer" = "$LIBRARY_ARROW" ]; do
    [ -n "$pointer" ] || fail "no picture of the pointer over the $name view"
    [ $(( $(now_ms) - since )) -lt "$POINTER_WAIT_MS" ] ||
      fail "over the $name view the pointer is $pointer, not the library's arrow ($LIBRARY_ARROW), $POINTER_WAIT_MS ms after the mouse stopped"
    sleep 0.02
  done
  shot "$work/$name.png"
  convert "$work/$name.png" -crop "$area" +repage BMP3:"$work/$name.bmp"
  "$frame_match" "$work/$name.bmp" "$data" "$keys" "$game_depth" || fail "the $name view differs"
}

check flight 1
check scanner s
check near_map a2
check far_map 3

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"
echo "PASS: the title, the pointer and every view match at $depth bits, the pointer over the window; Escape ends with 0"
