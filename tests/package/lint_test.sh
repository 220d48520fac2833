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

# Nothing may be reported but these lines, which no change to the data can
# remove (the validator exits with a failure for the warning):
# - url-homepage-missing (AppStream 1.0, Debian 13): the project has no web
#   address, and none is to be invented;
# - cid-maybe-not-rdns: the id's domain is .invalid, reserved never to
#   exist, since the project owns no domain, and the validator knows only
#   the top-level domains in use;
# - unknown-tag developer (AppStream 0.16, Debian 12): the developer element
#   came with AppStream 1.0.
metainfo=$build/packaging/invalid.vasteron.vasteron.metainfo.xml
accepted='^(W: invalid\.vasteron\.vasteron:~: url-homepage-missing'
accepted+='|I: invalid\.vasteron\.vasteron:[0-9]+: cid-maybe-not-rdns invalid\.vasteron\.vasteron'
accepted+='|I: invalid\.vasteron\.vasteron:[0-9]+: unknown-tag developer)$'
validated=0
appstreamcli validate --pedantic --no-net "$metainfo" >"$log" 2>&1 || validated=$?
! grep -E '^[EWIP]: ' "$log" | grep -Evq "$accepted" || fail "metainfo: $(cat "$log")"
[ "$validated" -eq 0 ] || grep -q ': url-homepage-missing$' "$log" || fail "metainfo: $(cat "$log")"

page=$source/packaging/vasteron.6
groff -ww -z -man "$page" >"$log" 2>&1 || fail "manual page: $(cat "$log")"
[ ! -s "$log" ] || fail "manual page: $(cat "$log")"
# As a reader sees it, at a terminal's width.
MANWIDTH=80 man --warnings -l "$page" >/dev/null 2>"$log" || fail "man cannot show the page: $(cat "$log")"
[ ! -s "$log" ] || fail "manual page: $(cat "$log")"
echo "PASS: desktop entry, metainfo and manual page are clean"
