#!/usr/bin/env bash
# The unpacked tarball with a data file gone, started through a symbolic
# link to its launcher in another folder, as a player may put one on PATH:
# the message on standard error names the file and the folder the game
# looked in, the tarball's game/, and the game ends with 255.
# usage: missing_file_test.sh TARBALL
source "$(dirname "$0")/lib.sh"
tarball=$1

unpack_tarball "$tarball"
rm "$unpacked/game/Star_Types.bmp"
start_x 24
# Only what the launcher runs on the PATH: here xmessage would show the
# message in a box, which waits for a click.
mkdir "$work/tools" "$work/elsewhere"
ln -s "$(command -v readlink)" "$(command -v dirname)" "$work/tools/"
ln -s "$unpacked/vasteron" "$work/elsewhere/vasteron"
(cd "$work/elsewhere" && PATH=$work/tools in_system ./vasteron) >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
# The game ends by itself; a bound, in case it does not.
wait_for_game 20 "the game started without a data file to give up"
[ "$status" = 255 ] || fail "a missing file ended the game with status $status: $(cat "$work/game.err")"
[ "$(sed -n 1p "$work/game.err")" = "cannot load Star_Types.bmp: file is missing from $unpacked/game" ] \
  || fail "standard error was: $(cat "$work/game.err")"
echo "PASS: started through a link, a missing data file is named with the folder '$unpacked/game'; status 255"
