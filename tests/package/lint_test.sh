#!/usr/bin/env bash
# Debian's checkers pass the desktop entry, the AppStream data and the manual
# page without a warning. (lintian judges the whole package in package_test.)
# usage: lint_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source=$1 build=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

desktop-file-validate "$source/packaging/vasteron.desktop" >"$log" 2>&1 || fail "desktop entry: $(cat "$log")"
[ ! -s "$log" ] || fail "desktop entry: $(cat "$log")"

# Notes (I:) are allowed; errors, warnings and pedantic remarks are not.
metainfo=$build/packaging/invalid.vasteron.vasteron.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$log" 2>&1 || fail "metainfo: $(cat "$log")"
! grep -Eq '^[EWP]: ' "$log" || fail "metainfo: $(cat "$log")"

page=$source/packaging/vasteron.6
groff -ww -z -man "$page" >"$log" 2>&1 || fail "manual page: $(cat "$log")"
[ ! -s "$log" ] || fail "manual page: $(cat "$log")"
# As a reader sees it, at a terminal's width.
MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$log" || fail "man cannot show the page: $(cat "$log")"
[ ! -s "$log" ] || fail "manual page: $(cat "$log")"
echo "PASS: desktop entry, metainfo and manual page are clean"
