#!/usr/bin/env bash
# `cmake --install` into a scratch prefix puts the game where a Linux user
# looks for it, and the installed launcher starts it from any directory.
# usage: install_test.sh BUILD_DIR
source "$(dirname "$0")/../window/lib.sh"
build=$1
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in $(data_files); do
  [ -f "$prefix/share/games/vasteron/$f" ] || fail "share/games/vasteron/$f is not installed"
done
[ "$(ls "$prefix/share/games/vasteron" | wc -l)" = "$(data_files | wc -l)" ] \
  || fail "share/games/vasteron holds other files than the game's data"
# Outside /usr the launcher goes where PATH looks, not on Debian's games/.
[ -x "$prefix/bin/vasteron" ] || fail "no launcher on bin/"
[ ! -e "$prefix/games" ] || fail "games/ is Debian's, for an install under /usr only"
[ -x "$prefix/libexec/vasteron/vasteron" ] || fail "no game under libexec/vasteron"
desktop=$prefix/share/applications/vasteron.desktop
grep -qx 'Exec=vasteron' "$desktop" || fail "the desktop entry does not start vasteron"
grep -qx 'Icon=vasteron' "$desktop" || fail "the desktop entry names no icon"
for size in $ICON_SIZES; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vasteron.png
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG icon at $size pixels"
done
gzip -t "$prefix/share/man/man6/vasteron.6.gz" || fail "no compressed manual page in man6"
[ -f "$prefix/share/metainfo/invalid.vasteron.vasteron.metainfo.xml" ] || fail "no AppStream data"
[ -f "$prefix/share/doc/vasteron/copyright" ] || fail "no copyright file"

# The whole install moves: copied elsewhere and started through a symlink,
# as a package manager might make one, from an unrelated directory.
mv "$prefix" "$work/moved"
ln -s "$work/moved/bin/vasteron" "$work/vasteron-link"
start_x 24
start_game / "$work/vasteron-link"
[ "$(xdotool getwindowname "$wid")" = "$GAME_TITLE" ] \
  || fail "the installed game opened no window of its own"
quit_game
[ "$status" = 0 ] || fail "the installed game did not end with 0"
echo "PASS: installed into $prefix, moved, and played"
