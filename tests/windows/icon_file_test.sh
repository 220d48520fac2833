#!/usr/bin/env bash
# The Windows program's icon file holds the emblem at each size of the icon
# theme, every picture the same pixels, coverage included, as the PNG icon of
# that size: not upside down, not a size short, not its colours swapped.
# usage: icon_file_test.sh ICON_DIR
set -euo pipefail
icons=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The sizes a desktop's icon theme asks for (written here, not read from the painter).
SIZES="16 32 48 64 128 256"

pictures=$(identify -format '%wx%h\n' "$icons/vasteron.ico")
[ "$(echo $pictures)" = "$(for s in $SIZES; do printf '%sx%s ' "$s" "$s"; done | sed 's/ $//')" ] \
  || fail "vasteron.ico holds $(echo $pictures), not $SIZES"
# Each picture written out by ImageMagick, as 8-bit RGBA, and judged by the
# tests' own picture_check: alike in every pixel, coverage included.
picture_check=${VASTERON_PICTURE_CHECK:?the tests\' picture_check, which ctest names}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
index=0
for size in $SIZES; do
  convert "$icons/vasteron.ico[$index]" PNG32:"$work/$size.png"
  differ=$("$picture_check" same "$work/$size.png" "$icons/hicolor/${size}x${size}/apps/vasteron.png") ||
    fail "the ${size}-pixel picture differs from the PNG icon: $differ"
  index=$((index + 1))
done
echo "PASS: vasteron.ico holds the emblem at $SIZES, pixel for pixel the PNG icons"
