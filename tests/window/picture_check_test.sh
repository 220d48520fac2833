#!/usr/bin/env bash
# picture_check's rules on small pictures written here, pixel by pixel, and
# the same pictures as ImageMagick writes them: alike is alike in every
# pixel of the box, coverage included, colour only where a pixel shows; a
# box counts only its own pixels; what is not a picture it reads, or a box
# outside the picture, is refused, never judged.
# usage: picture_check_test.sh PICTURE_CHECK
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A binary PPM: NAME WIDTH HEIGHT, then one octal-escaped "\r\g\b" per pixel.
ppm() {
  local name=$1 width=$2 height=$3
  shift 3
  { printf 'P6\n%s %s\n255\n' "$width" "$height"; printf '%b' "$@"; } >"$work/$name"
}
# The same as a PAM with coverage, turned into a PNG by ImageMagick: "\r\g\b\a" per pixel.
png_rgba() {
  local name=$1 width=$2 height=$3
  shift 3
  { printf 'P7\nWIDTH %s\nHEIGHT %s\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n' "$width" "$height"
    printf '%b' "$@"; } >"$work/$name.pam"
  convert "pam:$work/$name.pam" "PNG32:$work/$name"
}

K='\0\0\0' W='\377\377\377' R='\377\0\0' G='\0\377\0'
ppm black.ppm 3 2 $K $K $K $K $K $K
ppm one_red.ppm 3 2 $K $K $K $K $R $K            # (1, 1) red
ppm three_changed.ppm 3 2 $W $K $G $K $R $K      # (0, 0), (2, 0) and (1, 1)
ppm wide.ppm 4 2 $K $K $K $K $K $K $K $K
ppm truncated.ppm 3 2 $K $K $K
printf 'not a picture\n' >"$work/text.png"
# ImageMagick writes a black picture as 1-bit grey and a coloured one as RGB: both read alike.
convert "ppm:$work/black.ppm" "$work/black_im.png"
convert "ppm:$work/one_red.ppm" "$work/one_red_im.png"
# (0, 0) fully transparent in colours that differ; (1, 0) half covered.
png_rgba clear_red.png 2 1 '\377\0\0\0' '\0\0\377\200'
png_rgba clear_green.png 2 1 '\0\377\0\0' '\0\0\377\200'
png_rgba less_covered.png 2 1 '\377\0\0\0' '\0\0\377\177'

expect() {   # STATUS RULE ARGUMENTS...: picture_check RULE ARGUMENTS... exits with STATUS
  local want=$1 got=0
  shift
  "$check" "$@" >"$work/out" 2>&1 || got=$?
  [ "$got" = "$want" ] || { echo "FAIL: picture_check $* exited $got, not $want: $(cat "$work/out")"; failed=1; }
}
p() { printf '%s/%s' "$work" "$1"; }

expect 0 same "$(p black.ppm)" "$(p black.ppm)"
expect 1 same "$(p black.ppm)" "$(p one_red.ppm)"
expect 0 same "$(p black.ppm)" "$(p one_red.ppm)" 0,0,3,1      # the red pixel left out
expect 1 same "$(p black.ppm)" "$(p one_red.ppm)" 1,1,1,1
expect 1 same "$(p black.ppm)" "$(p wide.ppm)"                # sizes differ
expect 0 same "$(p black_im.png)" "$(p black.ppm)"
expect 0 same "$(p one_red_im.png)" "$(p one_red.ppm)"
expect 1 same "$(p black_im.png)" "$(p one_red_im.png)"
expect 0 same "$(p clear_red.png)" "$(p clear_green.png)"     # no colour shows where nothing is covered
expect 1 same "$(p clear_red.png)" "$(p less_covered.png)"
expect 0 changed "$(p black.ppm)" "$(p three_changed.ppm)" 0,0,3,2 3
expect 1 changed "$(p black.ppm)" "$(p three_changed.ppm)" 0,0,3,2 4
expect 1 changed "$(p black.ppm)" "$(p three_changed.ppm)" 0,1,3,1 2   # one of them in the box
expect 1 lit "$(p black_im.png)" 0,0,3,2
expect 0 lit "$(p one_red_im.png)" 0,0,3,2
expect 0 lit "$(p one_red.ppm)" 1,1,2,1
expect 1 lit "$(p one_red.ppm)" 0,0,3,1
expect 2 lit "$(p one_red.ppm)" 1,1,3,1                          # the box juts out
expect 2 same "$(p text.png)" "$(p black.ppm)"
expect 2 same "$(p black.ppm)" "$(p truncated.ppm)"
expect 2 lit "$(p missing.png)" 0,0,1,1
# The first pixel that differs is named, row by row.
"$check" same "$(p black.ppm)" "$(p three_changed.ppm)" >"$work/out" || true
[ "$(cat "$work/out")" = "3 pixels differ, the first at (0, 0)" ] || { echo "FAIL: said: $(cat "$work/out")"; failed=1; }

[ "$failed" = 0 ] && echo "PASS: picture_check's rules"
exit "$failed"
