#!/usr/bin/env bash
# A damaged, missing or not plain data file stops the real game at start-up with its
# name on standard error and status -1 (255), after the window has opened.
# xmessage is kept off the PATH, or its message box would wait for a click.
# usage: missing_file_test.sh BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2

cp -r "$data" "$work/data"
rm "$work/data/Star_Types.bmp"
head -c 100 "$data/Gui_radar_stuff.bmp" >"$work/data/Gui_radar_stuff.bmp"

start_x 24
status=0
(cd "$work/data" && timeout 20 env PATH=/nonexistent "$binary") >/dev/null 2>"$work/err" || status=$?
[ "$status" = 255 ] || fail "a missing file ended the game with status $status"
grep -qx "cannot load Star_Types.bmp: file is missing" "$work/err" || fail "stderr was: $(cat "$work/err")"

cp "$data/Star_Types.bmp" "$work/data/"
status=0
(cd "$work/data" && timeout 20 env PATH=/nonexistent "$binary") >/dev/null 2>"$work/err" || status=$?
[ "$status" = 255 ] || fail "a truncated file ended the game with status $status"
grep -qx "cannot load Gui_radar_stuff.bmp: file is truncated" "$work/err" || fail "stderr was: $(cat "$work/err")"
# A named pipe with no writer: opening it to read would wait for ever.
cp "$data/Gui_radar_stuff.bmp" "$work/data/"
rm "$work/data/Star_Types.bmp"
mkfifo "$work/data/Star_Types.bmp"
status=0
(cd "$work/data" && timeout 20 env PATH=/nonexistent "$binary") >/dev/null 2>"$work/err" || status=$?
[ "$status" = 255 ] || fail "a named pipe ended the game with status $status"
grep -qx "cannot load Star_Types.bmp: is a named pipe, not a plain file" "$work/err" || fail "stderr was: $(cat "$work/err")"
echo "PASS: missing, truncated and pipe files are named, status 255"
