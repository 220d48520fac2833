#!/usr/bin/env bash
# Two web builds give the same bytes: the project's tree copied to another
# folder, and scripts/web_build.sh run there anew (the library's checked
# source taken along, so that nothing is fetched), must make a site and a
# zip byte for byte those of WEB_BUILD.
# usage: same_bytes_test.sh SOURCE_DIR WEB_BUILD
source "$(dirname "$0")/../window/lib.sh"
src=$1 web=$2

again=$work/elsewhere/vasteron
mkdir -p "$again/build/web"
tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -C "$again" -xf -
cp -a "$web/source" "$again/build/web/source"
"$again/scripts/web_build.sh" >"$work/build.log" 2>&1 || fail "the second build failed: $(tail -n 5 "$work/build.log")"
cmp -s "$web/vasteron-0.0.0.1-web.zip" "$again/build/web/vasteron-0.0.0.1-web.zip" ||
  fail "the zip of a second build in $again differs from $web's"
diff -r "$web/site" "$again/build/web/site" >"$work/diff" || fail "the site of a second build differs: $(head -n 5 "$work/diff")"
echo "PASS: a second build in another folder gives the same site and zip, byte for byte"
