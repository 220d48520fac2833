#!/usr/bin/env bash
# The Windows game under Wine with its window told again and again to paint
# small parts of itself (invalidate.exe, a box of 8 x 8 pixels a millisecond)
# while each view comes up, three times over: the window's paint and the
# game's frames share one device context, and a frame sent while the paint
# has it clipped would be cut to the box painted, the rest of a new view
# never shown. Every view still matches, pixel for pixel, the frame the Linux game
# composes headless after the same keys, and Escape ends the game with 0.
# usage: paint_test.sh ZIP WINEPREFIX LINUX_DATA_DIR FRAME_MATCH
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 data=$3 frame_match=$4
need_windows_helper invalidate

# Longer than the views take to come up and be looked at.
PAINTING_S=30

start_x 24
start_wine "$prefix"
unzip_game "$zip"
start_windows_game "$game_dir"
activate_windows_game

timeout -k 5 $((PAINTING_S + 20)) "$WINE" "$helper_dir/invalidate.exe" "$GAME_TITLE" "$PAINTING_S" \
  >/dev/null 2>"$work/invalidate.err" &
painter_pid=$!

check() {   # name keys-held-before-the-shot
  local name=$1 keys=$2 k
  for k in $(echo "$keys" | grep -o .); do hold "$k" 0.1; done
  kill -0 "$painter_pid" 2>/dev/null || fail "invalidate.exe ended before the $name view: $(cat "$work/invalidate.err")"
  wait_until 3 "the $name view, every pixel as the Linux game composes it" shows_view "$keys"
}

for round in 1 2 3; do
  check flight 1
  check scanner s
  check near_map a2
  check far_map 3
done

kill "$painter_pid" 2>/dev/null || true
quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status: $(cat "$work/game.err")"
echo "PASS: with its window told to paint parts of itself a thousand times a second, every view matches"
