#!/usr/bin/env bash
# What the tarball for any Linux desktop holds, and how: one folder with the
# launcher, the README, the licence, the desktop entry, the icons at every
# size of the icon theme, and game/ with the program and its eleven data
# files, byte for byte those the build painted; every entry dated to the
# release, owned by no one of the build machine, and gzip's header without
# name or time, so that every build packs the same bytes. Then the README's
# line that adds the game to the desktop's menu, run as it says.
# usage: tarball_test.sh TARBALL DATA_DIR ICON_DIR
source "$(dirname "$0")/lib.sh"
tarball=$1 data=$2 icons=$3
RELEASE_DATE=2026-12-21

# The folder's files, written here; the data files are the game's list.
name=$(basename "$tarball" .tar.gz)
[ "$name" = vasteron-0.0.0.1-linux-x64 ] || fail "the tarball is named $name.tar.gz"
{
  for f in vasteron README.txt LICENSE.txt vasteron.desktop game/vasteron; do echo "$name/$f"; done
  for f in $(data_files); do echo "$name/game/$f"; done
  for size in $ICON_SIZES; do echo "$name/icons/hicolor/${size}x${size}/apps/vasteron.png"; done
} | LC_ALL=C sort >"$work/expected"
[ "$(data_files | wc -l)" = 11 ] || fail "the game's list has $(data_files | wc -l) data files, not eleven"
tar -tzf "$tarball" | grep -v '/$' | LC_ALL=C sort >"$work/files"
diff "$work/expected" "$work/files" >"$work/diff" || fail "the tarball's files differ from those expected: $(cat "$work/diff")"

# Each entry: its mode, owner and date.
while read -r mode owner _ day _ path; do
  case "$path" in
    */ | "$name/vasteron" | "$name/game/vasteron") want=755 ;;
    *) want=644 ;;
  esac
  want_mode=$( [ "$want" = 755 ] && echo rwxr-xr-x || echo rw-r--r-- )
  [ "${mode:1}" = "$want_mode" ] || fail "$path has mode $mode"
  [ "$owner" = 0/0 ] || fail "$path is owned by $owner"
  [ "$day" = "$RELEASE_DATE" ] || fail "$path is dated $day, not the release's $RELEASE_DATE"
done < <(tar -tvzf "$tarball" --numeric-owner --full-time)
# gzip's flags (no FNAME bit) and its time field (zero).
header=$(head -c 8 "$tarball" | od -An -tx1 | tr -d ' \n')
[ "${header:0:6}" = 1f8b08 ] || fail "the tarball is not gzip-compressed"
(( (16#${header:6:2} & 8) == 0 )) || fail "gzip's header holds a file name"
[ "${header:8:8}" = 00000000 ] || fail "gzip's header holds a time"

unpack_tarball "$tarball"
for f in $(data_files); do
  cmp -s "$data/$f" "$unpacked/game/$f" || fail "game/$f is not the painted $f"
done
for size in $ICON_SIZES; do
  png=hicolor/${size}x${size}/apps/vasteron.png
  cmp -s "$icons/$png" "$unpacked/icons/$png" || fail "icons/$png is not the painted icon"
done
grep -qx 'Copyright 2026 Vasteron developers' "$unpacked/LICENSE.txt" || fail "LICENSE.txt names no copyright holder"
grep -q '^Permission is hereby granted, free of charge' "$unpacked/LICENSE.txt" && [ "$(tail -n1 "$unpacked/LICENSE.txt")" = SOFTWARE. ] \
  || fail "LICENSE.txt does not hold the Expat licence whole: $(cat "$unpacked/LICENSE.txt")"
for key in Up Down Space Left Escape; do
  grep -q "^  $key" "$unpacked/README.txt" || fail "README.txt does not tell the $key key"
done

# The README's line for the menu, run in the unpacked folder by a plain
# POSIX shell with a home of its own; the desktop entry it writes starts
# the launcher by its whole path and names the icon it copied.
line=$(grep '^  mkdir -p ~/.local/share/applications' "$unpacked/README.txt") || fail "README.txt has no line for the menu"
mkdir "$work/home"
(cd "$unpacked" && HOME=$work/home sh -c "$line") || fail "the README's line for the menu failed"
entry=$work/home/.local/share/applications/vasteron.desktop
desktop-file-validate "$entry" || fail "the desktop entry the README's line writes does not validate"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "\"$unpacked/vasteron\"" ] || fail "the entry starts $(grep '^Exec=' "$entry")"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in $ICON_SIZES; do
  [ -f "$work/home/.local/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no $icon icon at $size pixels in the menu's icons"
done
echo "PASS: the tarball holds the folder's $(wc -l <"$work/files") files as they should be, packed the same on every build; the README's line adds it to the menu"
