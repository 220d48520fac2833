#!/usr/bin/env bash
# The unpacked tarball, started through its launcher from another folder:
# its window, every view pixel for pixel the frame composed headless from the
# tarball's own data files (the flight view, the scanner labels, the near map
# and the far map), and Escape ending it with 0.
# usage: play_test.sh DEPTH TARBALL FRAME_MATCH
source "$(dirname "$0")/lib.sh"
depth=$1 tarball=$2 frame_match=$3

unpack_tarball "$tarball"
start_x "$depth"
# A 24-bit X screen keeps its pixels in 32 bits, and so does the game.
game_depth=$depth
[ "$depth" = 24 ] && game_depth=32
start_launcher window
title=$(xdotool getwindowname "$wid")
[ "$title" = "$GAME_TITLE" ] || fail "the window's title is '$title'"

check() {   # name keys-held-before-the-shot
  local name=$1 keys=$2
  for k in $(echo "$keys" | grep -o .); do hold "$k" 0.1; done
  sleep 0.3
  shot "$work/$name.png"
  convert "$work/$name.png" -crop 800x600+0+0 +repage BMP3:"$work/$name.bmp"
  "$frame_match" "$work/$name.bmp" "$unpacked/game" "$keys" "$game_depth" || fail "the $name view differs"
}

check flight 1
check scanner s
check near_map a2
check far_map 3

quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"
echo "PASS: unpacked in '${unpacked%/*}', started from another folder: every view matches at $depth bits; Escape ends with 0"
