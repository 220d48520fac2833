#!/usr/bin/env bash
# The Windows game under Wine, started without its data (in a folder of
# ASCII letters, in one of other letters and spaces, and in one of Cyrillic
# and CJK letters and an emoji), with a damaged data file, or with a folder
# or a named pipe in a file's place: the message names
# the file (and, for a missing one, the folder it looked in as Windows spells
# it, and what a Windows player does about it), it goes to standard error and
# into a message box that reads the same, and once the box is closed the game
# ends with -1 (255).
# usage: missing_file_test.sh ZIP WINEPREFIX
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2
need_windows_helper message_box
hint="The game reads its data from the folder it starts in; keep its eleven data files beside vasteron.exe and start it with a double-click, which starts it in its own folder."

start_x 24
start_wine "$prefix"
unzip_game "$zip"
game=$game_dir

# Starts the game in a folder, reads its message box into $work/box and
# closes it with its OK button; sets status. Standard error is left in
# $work/game.err, without Windows's line ends.
run_until_box_closed() {
  (cd "$1" && exec timeout -k 5 60 "$WINE" "$game/vasteron.exe") >"$work/game.out" 2>"$work/game.err.crlf" &
  game_pid=$!
  run_windows_helper message_box "$GAME_TITLE" close 20 >"$work/box" ||
    fail "no message box appeared: $(cat "$work/game.err.crlf")"
  wait_for_game "$GAME_END_S" "the game started in $1 to end once its message box was closed (it read: $(tr '\n' ' ' <"$work/box"))"
  tr -d '\r' <"$work/game.err.crlf" >"$work/game.err"
}

# Checks that the game, started in FOLDER without its data, names the font
# missing from that folder, as Windows spells it (WINDOWS_NAME when given),
# and says what to do (HINT when given), on standard error and in the box
# alike, and ends with 255.
refused_from() {
  local folder=$1 line hint=${3:-$hint}
  line="cannot load info_font_1.pcx: file is missing from ${2:-$(windows_name "$folder")}"
  run_until_box_closed "$folder"
  [ "$status" = 255 ] || fail "started in $folder, the game ended with status $status"
  [ "$(sed -n 1p "$work/game.err")" = "$line" ] || fail "standard error was: $(cat "$work/game.err")"
  [ "$(sed -n 2p "$work/game.err")" = "$hint" ] || fail "no hint on how to start it: $(cat "$work/game.err")"
  [ "$(sed -n 1p "$work/box")" = "$line" ] || fail "the message box reads: $(cat "$work/box")"
  [ "$(sed -n 2p "$work/box")" = "$hint" ] || fail "the message box gives no hint on how to start it: $(cat "$work/box")"
}

# Starts the game in its folder, closes its message box, and checks that it
# ended with 255 and that standard error and the box hold the line given;
# WHAT names the case for a failure.
refused_with() {
  local what=$1 line=$2
  run_until_box_closed "$game"
  [ "$status" = 255 ] || fail "$what ended the game with status $status"
  grep -qxF "$line" "$work/game.err" || fail "$what: standard error was: $(cat "$work/game.err")"
  grep -qxF "$line" "$work/box" || fail "$what: the message box reads: $(cat "$work/box")"
}

# Started from folders without its data: one of ASCII letters, and two of
# other letters and spaces, which the message must spell as Windows does.
mkdir "$work/elsewhere"
cp "$game/vasteron.exe" "$work/elsewhere/"
refused_from "$work/elsewhere"
letters="$work/Spiele Ünd Sachen/Nur Exe ÄÖß"
mkdir -p "$letters"
cp "$game/vasteron.exe" "$letters/"
refused_from "$letters"
# Letters beyond Windows's Western code page: Cyrillic, CJK, and an emoji,
# which Windows spells with two UTF-16 units.
letters="$work/Игры 游戏 🚀/Только exe"
mkdir -p "$letters"
cp "$game/vasteron.exe" "$letters/"
refused_from "$letters"
# Started from inside the zip, as Explorer lets a player do: it copies
# vasteron.exe alone into the user's temporary folder, in a folder named for
# the zip, and starts it there. The game says to extract the zip first.
need_windows_helper temp_folder
temporary=$(run_windows_helper temp_folder)
inside_zip="${temporary}Temp1_${zip##*/}\\$(basename "$game")"
mkdir -p "$(unix_name "$inside_zip")"
cp "$game/vasteron.exe" "$(unix_name "$inside_zip")/"
refused_from "$(unix_name "$inside_zip")" "$inside_zip" \
  "The game reads its data from the folder it starts in; Windows started vasteron.exe from inside its zip, alone in a temporary folder: extract the zip first (right-click it, Extract All), then double-click vasteron.exe in the extracted folder."
rm -rf "$(unix_name "${temporary}Temp1_${zip##*/}")"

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
echo "PASS: the font missing from three folders, two of other letters, named as Windows spells them, and a missing, a truncated, a folder and a pipe data file; each box reads as standard error, closed, status 255"
