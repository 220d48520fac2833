#!/usr/bin/env bash
# The Windows game under Wine at the given X depth: its window's title, each
# view pixel for pixel the frame the Linux game composes headless after the
# same held keys (the flight view, the scanner labels, the near map and the
# far map), and Escape ending it with 0.
# usage: views_test.sh DEPTH ZIP WINEPREFIX LINUX_DATA_DIR FRAME_MATCH
source "$(dirname "$0")/lib.sh"
depth=$1 zip=$2 prefix=$3 data=$4 frame_match=$5

start_x "$depth"
start_wine "$prefix"
# A 24-bit X screen keeps its pixels in 32 bits, and so does the game.
game_depth=$depth
[ "$depth" = 24 ] && game_depth=32
unzip_game "$zip"
# The library's GDI driver paints the pointer into the window itself: where
# the mouse was when the game showed it, the middle of the drawing area, and
# there it stays while the mouse does not move over the window. Its arrow
# (10 x 16, the tip a pixel in) is no part of the frame. The real pointer is
# kept off the window, in the screen's far corner.
POINTER_BOX=399,299,10,16
xdotool mousemove 1023 767
start_windows_game "$game_dir"

title=$(xdotool getwindowname "$wid")
[ "$title" = "Vasteron 0.0.0.1a - [Engine Construction and Testing]" ] || fail "title is '$title'"
area=$(client_area)
[ "${area%%+*}" = 800x600 ] || fail "the drawing area is $area, not 800 x 600"

check() {   # name keys-held-before-the-shot
  local name=$1 keys=$2
  for k in $(echo "$keys" | grep -o .); do hold "$k" 0.1; done
  sleep 0.3
  shot "$work/$name.png"
  convert "$work/$name.png" -crop "$area" +repage BMP3:"$work/$name.bmp"
  "$frame_match" "$work/$name.bmp" "$data" "$keys" "$game_depth" "$POINTER_BOX" || fail "the $name view differs"
}

check flight 1
check scanner s
check near_map a2
check far_map 3

hold Escape 0.2
wait_for_windows_game
[ "$status" = 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"
echo "PASS: the title and every view match at $depth bits; Escape ends with 0"
