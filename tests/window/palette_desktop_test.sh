#!/usr/bin/env bash
# An 8-bit (palette) desktop: the game refuses before opening its window,
# with the reason on standard error and status -1 (255), and never crashes.
# xmessage is kept off the PATH, or its message box would wait for a click.
# usage: palette_desktop_test.sh BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2

start_x 8
launch_game "$data" env PATH=/nonexistent "$binary"
wait_for_game 20 "the game to give up on an 8-bit desktop"
[ "$status" = 255 ] || fail "an 8-bit desktop ended the game with status $status: $(cat "$work/game.err")"
grep -qx "Vasteron cannot start: the desktop has 8-bit colour; it needs 15 bits or more" "$work/game.err" \
  || fail "stderr was: $(cat "$work/game.err")"
echo "PASS: an 8-bit desktop is refused with 255 and: $(head -n1 "$work/game.err")"
