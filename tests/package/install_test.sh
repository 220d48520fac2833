#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts the game where a Linux user
# looks for it, and the installed launcher starts it from any directory.
# usage: install_test.sh BUILD_DIR
source "$(dirname "$0")/../window/lib.sh"
build=$1
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in info_font_1.pcx Space_gui.bmp Space_ship_1.bmp Star_Types.bmp Wallpaper.bmp \
         BMP_Planets_Gasoids.bmp BMP_Planets_Rocky.bmp Info_Bracket.bmp VYR_Logo.BMP \
         GAME_Logo.BMP Gui_radar_stuff.bmp; do
  [ -f "$prefix/share/vasteron/$f" ] || fail "share/vasteron/$f is not installed"
done
[ -x "$prefix/bin/vasteron" ] || fail "no launcher on bin/"
[ -x "$prefix/lib/vasteron/vasteron" ] || fail "no game under lib/vasteron"
desktop=$prefix/share/applications/vasteron.desktop
grep -qx 'Exec=vasteron' "$desktop" || fail "the desktop entry does not start vasteron"
grep -qx 'Icon=vasteron' "$desktop" || fail "the desktop entry names no icon"
[ "$(head -c 8 "$prefix/share/icons/hicolor/128x128/apps/vasteron.png" | od -An -tx1 | tr -d ' \n')" \
  = 89504e470d0a1a0a ] || fail "the icon is not a PNG"

# From an unrelated directory, through a symlink as a package manager might make.
ln -s "$prefix/bin/vasteron" "$work/vasteron-link"
start_x 24
start_game / "$work/vasteron-link"
[ "$(xdotool getwindowname "$wid")" = "Vasteron 0.0.0.1a - [Engine Construction and Testing]" ] \
  || fail "the installed game opened no window of its own"
hold Escape 0.2
[ "$(game_status)" = 0 ] || fail "the installed game did not end with 0"
echo "PASS: installed into $prefix and played"
