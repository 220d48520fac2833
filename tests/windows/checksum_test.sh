#!/usr/bin/env bash
# Beside the player's zip, SHA256SUMS holds the zip's SHA-256, one line as
# sha256sum writes it, naming the zip by its own name, and nothing else.
# usage: checksum_test.sh ZIP
set -euo pipefail
zip=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
sums=$(dirname "$zip")/SHA256SUMS
[ -f "$sums" ] || fail "no SHA256SUMS beside $zip"
[ "$(wc -l <"$sums")" = 1 ] || fail "SHA256SUMS holds more than the zip's line: $(cat "$sums")"
(cd "$(dirname "$zip")" && sha256sum --check --strict --quiet SHA256SUMS) || fail "SHA256SUMS does not hold the zip's SHA-256"
grep -q " ${zip##*/}\$" "$sums" || fail "SHA256SUMS names another file: $(cat "$sums")"
echo "PASS: SHA256SUMS holds the SHA-256 of ${zip##*/}"
