#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package with the game's files and the runtime
# dependencies it needs; its contents, unpacked anywhere, play.
# usage: package_test.sh BUILD_DIR
source "$(dirname "$0")/../window/lib.sh"
build=$1

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/vasteron_*_*.deb)
[ -f "$deb" ] || fail "no package was made"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/vasteron ./usr/lib/vasteron/vasteron ./usr/share/vasteron/info_font_1.pcx \
         ./usr/share/vasteron/Star_Types.bmp ./usr/share/vasteron/Gui_radar_stuff.bmp \
         ./usr/share/applications/vasteron.desktop \
         ./usr/share/icons/hicolor/128x128/apps/vasteron.png; do
  grep -qx "$f" <<<"$files" || fail "the package lacks $f"
done
[ "$(grep -c '^./usr/share/vasteron/.' <<<"$files")" = 11 ] || fail "the package lacks data files"

[ "$(dpkg-deb -f "$deb" Package)" = vasteron ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
for d in liballegro4.4 libc6 libstdc++6; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done
# apt can satisfy them (a simulation: nothing is installed).
if command -v apt-get >/dev/null; then
  apt-get install -s "$deb" >"$work/apt.log" 2>&1 || fail "apt cannot install it: $(tail -3 "$work/apt.log")"
fi

dpkg-deb -x "$deb" "$work/root"
start_x 24
start_game / "$work/root/usr/bin/vasteron"
hold Escape 0.2
[ "$(game_status)" = 0 ] || fail "the packaged game did not end with 0"
echo "PASS: $(basename "$deb"), Depends: $depends"
