#!/usr/bin/env bash
# What the web build gives: the site, with the page, the game's program and
# the eleven data files, byte for byte those the build painted, beside the
# page's icons; and the zip, small enough to fetch in a moment, holding the
# same folder with a README and the licence, every entry dated to the
# release.
# usage: site_test.sh WEB_BUILD DATA_DIR ICON_DIR
source "$(dirname "$0")/../window/lib.sh"
web=$1 data=$2 icons=$3
RELEASE_DATE=2026-12-21
MOST_ZIP_BYTES=1500000

site=$web/site
zip=$web/vasteron-0.0.0.1-web.zip
[ -f "$zip" ] || fail "no zip at $zip"
[ "$(data_files | wc -l)" = 11 ] || fail "the game's list has $(data_files | wc -l) data files, not eleven"

# The site's files, written here; the data files are the game's list.
site_files() {
  for f in index.html page.js page.css vasteron.js vasteron.wasm icons/vasteron-32.png icons/vasteron-256.png; do
    echo "$f"
  done
  for f in $(data_files); do echo "data/$f"; done
}
site_files | LC_ALL=C sort >"$work/expected"
(cd "$site" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
diff "$work/expected" "$work/files" >"$work/diff" || fail "the site's files differ from those expected: $(cat "$work/diff")"
for f in $(data_files); do
  cmp -s "$data/$f" "$site/data/$f" || fail "data/$f is not the painted $f"
done
cmp -s "$icons/hicolor/32x32/apps/vasteron.png" "$site/icons/vasteron-32.png" || fail "icons/vasteron-32.png is not the painted icon"
cmp -s "$icons/hicolor/256x256/apps/vasteron.png" "$site/icons/vasteron-256.png" || fail "icons/vasteron-256.png is not the painted icon"
[ "$(head -c 4 "$site/vasteron.wasm" | od -An -tx1 | tr -d ' \n')" = 0061736d ] || fail "vasteron.wasm is no WebAssembly"

# The zip: the site's folder beside README.txt and LICENSE.txt.
size=$(stat -c %s "$zip")
[ "$size" -le "$MOST_ZIP_BYTES" ] || fail "the zip is $size bytes, over $MOST_ZIP_BYTES"
name=vasteron-0.0.0.1-web
{ site_files; echo README.txt; echo LICENSE.txt; } | sed "s|^|$name/|" | LC_ALL=C sort >"$work/expected"
mkdir "$work/unzipped"
unzip -q -d "$work/unzipped" "$zip" || fail "the zip cannot be unzipped"
(cd "$work/unzipped" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
diff "$work/expected" "$work/files" >"$work/diff" || fail "the zip's files differ from those expected: $(cat "$work/diff")"
for f in $(site_files); do
  cmp -s "$site/$f" "$work/unzipped/$name/$f" || fail "the zip's $f is not the site's"
  [ "$(date -u -r "$work/unzipped/$name/$f" +%F)" = "$RELEASE_DATE" ] || fail "the zip's $f is not dated to the release"
done
grep -q 'python3 -m http.server' "$work/unzipped/$name/README.txt" || fail "README.txt does not say how to serve the folder"
grep -q '^Permission is hereby granted, free of charge' "$work/unzipped/$name/LICENSE.txt" ||
  fail "LICENSE.txt does not hold the Expat licence"
echo "PASS: the site holds its $(wc -l <"$work/expected") files as they should be, and the zip, $size bytes, the same"
