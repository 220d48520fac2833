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

# Each picture written out by ImageMagick, in the file's order, as 8-bit
# RGBA, and judged by the tests' own picture_check: the size of the PNG icon
# it stands for, alike in every pixel, coverage included.
picture_check=${VASTERON_PICTURE_CHECK:?the tests\' picture_check, which ctest names}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$icons/vasteron.ico" PNG32:"$work/picture-%d.png" || fail "ImageMagick cannot read vasteron.ico"
written=("$work"/picture-*.png)
sizes=($SIZES)
[ ${#written[@]} = ${#sizes[@]} ] || fail "vasteron.ico holds ${#written[@]} pictures, not ${#sizes[@]}: one for each of $SIZES"
index=0
for size in $SIZES; do
  differ=$("$picture_check" same "$work/picture-$index.png" "$icons/hicolor/${size}x${size}/apps/vasteron.png" 2>&1) ||
    fail "picture $index of vasteron.ico is not the ${size}-pixel PNG icon: $differ"
  index=$((index + 1))
done
echo "PASS: vasteron.ico holds the emblem at $SIZES, pixel for pixel the PNG icons"
