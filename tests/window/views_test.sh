#!/usr/bin/env bash
# The real window shows each view exactly as the game composes it headless:
# the flight view, the scanner labels, the near map and the far map, at rest
# at the start point, compared pixel for pixel.
# usage: views_test.sh DEPTH BINARY DATA_DIR FRAME_MATCH
source "$(dirname "$0")/lib.sh"
depth=$1 binary=$2 data=$3 frame_match=$4

start_x "$depth"
# A 24-bit X screen keeps its pixels in 32 bits, and so does the game.
game_depth=$depth
[ "$depth" = 24 ] && game_depth=32
start_game "$data" "$binary"

check() {   # name keys-held-before-the-shot
  local name=$1 keys=$2
  for k in $(echo "$keys" | grep -o .); do hold "$k" 0.1; done
  sleep 0.3
  import -display "$DISPLAY" -window "$wid" BMP3:"$work/$name.bmp"
  "$frame_match" "$work/$name.bmp" "$data" "$keys" "$game_depth" || fail "the $name view differs"
}

check flight 1
check scanner s
check near_map a2
check far_map 3

quit_game
[ "$status" = 0 ] || fail "Escape did not end the game with 0"
echo "PASS: every view matches at $depth bits"
