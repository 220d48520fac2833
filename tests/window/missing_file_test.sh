#!/usr/bin/env bash
# A damaged, missing or not plain data file stops the real game at start-up
# with its name on standard error and status -1 (255), after the window has
# opened. A missing file's message also names the folder the game looked in
# and says how to start it where its data is, as when it is started from elsewhere.
# xmessage is kept off the PATH, or its message box would wait for a click.
# usage: missing_file_test.sh BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2
hint="The game reads its data from the folder it starts in; the vasteron launcher starts it in the folder where its data is installed."

# Runs the game in a folder until it ends, for at most 20 s; sets status
# and leaves its standard error in $work/err.
run_in() {
  launch_game "$1" env PATH=/nonexistent "$binary"
  wait_for_game 20 "the game to give up in $1"
  cp "$work/game.err" "$work/err"
}

start_x 24

# Started from a folder without its data, as `build/play/vasteron` from the repository.
mkdir "$work/elsewhere"
run_in "$work/elsewhere"
[ "$status" = 255 ] || fail "started elsewhere, the game ended with status $status"
[ "$(sed -n 1p "$work/err")" = "cannot load info_font_1.pcx: file is missing from $work/elsewhere" ] \
  || fail "stderr was: $(cat "$work/err")"
[ "$(sed -n 2p "$work/err")" = "$hint" ] || fail "no hint on how to start it: $(cat "$work/err")"

cp -r "$data" "$work/data"
rm "$work/data/Star_Types.bmp"
head -c 100 "$data/Gui_radar_stuff.bmp" >"$work/data/Gui_radar_stuff.bmp"
run_in "$work/data"
[ "$status" = 255 ] || fail "a missing file ended the game with status $status"
grep -qx "cannot load Star_Types.bmp: file is missing from $work/data" "$work/err" || fail "stderr was: $(cat "$work/err")"

cp "$data/Star_Types.bmp" "$work/data/"
run_in "$work/data"
[ "$status" = 255 ] || fail "a truncated file ended the game with status $status"
grep -qx "cannot load Gui_radar_stuff.bmp: file is truncated" "$work/err" || fail "stderr was: $(cat "$work/err")"

# A named pipe with no writer: opening it to read would wait for ever.
cp "$data/Gui_radar_stuff.bmp" "$work/data/"
rm "$work/data/Star_Types.bmp"
mkfifo "$work/data/Star_Types.bmp"
run_in "$work/data"
[ "$status" = 255 ] || fail "a named pipe ended the game with status $status"
grep -qx "cannot load Star_Types.bmp: is a named pipe, not a plain file" "$work/err" || fail "stderr was: $(cat "$work/err")"
echo "PASS: missing, truncated and pipe files are named, the missing one with the folder and a hint; status 255"
