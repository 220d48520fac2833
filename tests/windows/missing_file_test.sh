#!/usr/bin/env bash
# The Windows game under Wine, started without its data, with a damaged data
# file, or with a folder or a named pipe in a file's place: the message names
# the file (and, for a missing one, the folder
# it looked in, as Windows names it), it goes to standard error and into a
# message box, and once the test has closed the box the game ends with -1
# (255).
# usage: missing_file_test.sh ZIP WINEPREFIX
source "$(dirname "$0")/lib.sh"
needs_proven_wine "the message boxes of missing and damaged files"
zip=$1 prefix=$2
hint="The game reads its data from the folder it starts in; the vasteron launcher starts it in the folder where its data is installed."

start_x 24
start_wine "$prefix"
unzip_game "$zip"
game=$game_dir

# Starts the game in a folder, waits for its message box, which has the
# window's title and is smaller than the window, and closes it with Return;
# sets status. Windows of that title come and go while the game starts, and
# Return goes once to each box seen, and the game must not end before a box
# was seen. Standard error is left in $work/game.err.
run_until_box_closed() {
  (cd "$1" && exec timeout -k 5 60 "$WINE" "$game/vasteron.exe") >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  local seen=""
  for _ in $(seq 150); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      [ -n "$seen" ] || fail "the game ended without a message box: $(cat "$work/game.err")"
      break
    fi
    for w in $(xdotool search --name '^Vasteron 0\.0\.0\.1a - ' 2>/dev/null); do
      xwininfo -id "$w" 2>/dev/null | grep -q 'IsViewable' || continue
      [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}')" = 800 ] && continue
      [ "$w" = "$seen" ] && continue
      seen=$w
      # A real key press to the focused box: a key sent to the box's window
      # itself loses its release when the press closes the box, and Wine
      # then holds Return down into the next game's box.
      timeout 5 xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Return 2>/dev/null || true
    done
    sleep 0.2
  done
  [ -n "$seen" ] || fail "no message box appeared: $(cat "$work/game.err")"
  wait_for_windows_game
}

# Windows's name for a folder of this machine under Wine: drive Z: is the root.
windows_name() {
  echo "Z:$1" | tr / '\\'
}

# Starts the game in its folder, closes its message box, and checks that it
# ended with 255 and that standard error holds the line given; WHAT names
# the case for a failure.
refused_with() {
  local what=$1 line=$2
  run_until_box_closed "$game"
  [ "$status" = 255 ] || fail "$what ended the game with status $status"
  tr -d '\r' <"$work/game.err" | grep -qxF "$line" || fail "standard error was: $(cat "$work/game.err")"
}

# Started from a folder without its data.
mkdir "$work/elsewhere"
cp "$game/vasteron.exe" "$work/elsewhere/"
run_until_box_closed "$work/elsewhere"
[ "$status" = 255 ] || fail "started elsewhere, the game ended with status $status"
[ "$(sed -n 1p "$work/game.err" | tr -d '\r')" = "cannot load info_font_1.pcx: file is missing from $(windows_name "$work/elsewhere")" ] \
  || fail "standard error was: $(cat "$work/game.err")"
[ "$(sed -n 2p "$work/game.err" | tr -d '\r')" = "$hint" ] || fail "no hint on how to start it: $(cat "$work/game.err")"

# A sheet missing beside the others.
mv "$game/Star_Types.bmp" "$work/"
refused_with "a missing file" "cannot load Star_Types.bmp: file is missing from $(windows_name "$game")"

# A damaged one: cut short.
mv "$work/Star_Types.bmp" "$game/"
cp "$game/Gui_radar_stuff.bmp" "$work/unzipped_copy_of_radar.bmp"
head -c 100 "$game/Gui_radar_stuff.bmp" >"$work/short.bmp"
mv "$work/short.bmp" "$game/Gui_radar_stuff.bmp"
refused_with "a truncated file" "cannot load Gui_radar_stuff.bmp: file is truncated"
# Not a file on a disk: a folder, and a named pipe with no writer, which
# Wine shows the game as a pipe; reading it could wait for ever.
cp "$work/unzipped_copy_of_radar.bmp" "$game/Gui_radar_stuff.bmp"
mv "$game/Star_Types.bmp" "$work/"
mkdir "$game/Star_Types.bmp"
refused_with "a folder" "cannot load Star_Types.bmp: is a folder, not a plain file"
rmdir "$game/Star_Types.bmp"
mkfifo "$game/Star_Types.bmp"
refused_with "a named pipe" "cannot load Star_Types.bmp: is a named pipe, not a plain file"
echo "PASS: a missing, a truncated, a folder and a pipe data file are named, the missing one with its folder; the box closed, status 255"
