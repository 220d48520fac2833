#!/usr/bin/env bash
# Plays the real game in a private X server and saves the README's pictures
# into docs/screenshots/: the flight view at rest, in motion with the scanner
# labels on, the near map, the far map, and the other ship watching the
# player. Rerun it after changing the artwork.
# usage: scripts/screenshots.sh [BUILD_DIR]   (default build/test; built if needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test}
out=$root/docs/screenshots

"$root/scripts/deps.sh" test
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target vasteron read_debug_text >/dev/null
data=$build/data
reader=$build/tests/read_debug_text

source "$root/tests/window/lib.sh"
mkdir -p "$out"

save() {   # the game's 800 x 600 from the screen
  shot "$work/screen.png"
  convert "$work/screen.png" -crop 800x600+0+0 +repage "$out/$1.png"
  echo "saved $out/$1.png"
}

debug_lines() {   # the numbers on the given debug lines (1-4), from one screenshot
  import -display "$DISPLAY" -window root -crop 320x50+0+0 +repage BMP3:"$work/line.bmp"
  local line values=()
  for line in "$@"; do
    values+=("$("$reader" "$work/line.bmp" "$data/info_font_1.pcx" "$line")")
  done
  echo "${values[*]}"
}

position() { debug_lines 3 4; }

# The step vector of a heading: the headings walk the square |x| + |y| = 1,
# heading 0 toward -x, 64 toward -y (up), 128 toward +x, 192 toward +y.
HEADING_AWK='
  function step_x(h,  k, t) { k = int(h / 64); t = (h % 64) / 64
    return (k == 0) ? -1 + t : (k == 1) ? t : (k == 2) ? 1 - t : -t }
  function step_y(h,  k, t) { k = int(h / 64); t = (h % 64) / 64
    return (k == 0) ? -t : (k == 1) ? -1 + t : (k == 2) ? t : 1 - t }
  function nearest(dx, dy,  s, h, e, best, err) {
    s = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy); dx /= s; dy /= s; err = 9
    for (h = 0; h < 256; h += 8) {
      e = (step_x(h) - dx) ^ 2 + (step_y(h) - dy) ^ 2
      if (e < err) { err = e; best = h }
    }
    return best }'

# The heading the ship flies on, from two positions a moment apart.
heading_flown() {
  local a b
  a=$(position); sleep 0.2; b=$(position)
  awk -v a="$a" -v b="$b" "$HEADING_AWK"'
    BEGIN { split(a, p); split(b, q); print nearest(q[1] - p[1], q[2] - p[2]) }'
}

steer_to() {   # heading: short taps of an arrow until the ship flies on it
  local target=$1 now
  hold space 0.05
  hold Up 0.02    # creep, so the heading shows in the position
  for _ in $(seq 60); do
    now=$(heading_flown)
    if [ "$now" = "$target" ]; then hold space 0.05; return 0; fi
    if [ $(( (target - now + 256) % 256 )) -lt 128 ]; then hold Right 0.02; else hold Left 0.02; fi
  done
  fail "could not steer to heading $target"
}

distance_to() {   # x y: how far the ship is from there
  awk -v p="$(position)" -v x="$1" -v y="$2" \
    'BEGIN { split(p, q); print sqrt((q[1] - x) ^ 2 + (q[2] - y) ^ 2) }'
}

go_to() {   # x y: fly legs on the nearest heading until within 40 units, then stop
  local x=$1 y=$2 heading d last
  for _ in 1 2 3 4 5 6; do
    d=$(distance_to "$x" "$y")
    echo "  at $(position), $d from $x, $y"
    awk -v d="$d" 'BEGIN { exit !(d < 40) }' && return 0
    heading=$(awk -v p="$(position)" -v x="$x" -v y="$y" "$HEADING_AWK"'
      BEGIN { split(p, q); print nearest(x - q[1], y - q[2]) }')
    steer_to "$heading"
    # Slower for a short leg: the position is read a few times a second.
    hold Up "$(awk -v d="$d" 'BEGIN { t = d / 500; printf "%.2f", (t > 0.3 ? 0.3 : (t < 0.03 ? 0.03 : t)) }')"
    last=$d
    for _ in $(seq 400); do
      d=$(distance_to "$x" "$y")
      awk -v d="$d" -v last="$last" 'BEGIN { exit !(d < 40 || d > last) }' && break
      last=$d
    done
    hold space 0.05
  done
  d=$(distance_to "$x" "$y")
  awk -v d="$d" 'BEGIN { exit !(d < 100) }' || fail "could not fly to $x, $y (still $d away)"
}

start_x 24
start_game "$data" "$build/vasteron"

save flight_view

# Eastward past New Sol with the scanner on, so its label reads left to right.
go_to 60 70
steer_to 128
hold Up 0.25
hold s 0.1
for _ in $(seq 200); do
  awk -v p="$(position)" 'BEGIN { split(p, q); exit !(q[1] >= 170) }' && break
done
save flight_view_scanner
hold 2 0.1; sleep 0.3
save near_map
hold 3 0.1; sleep 0.3
save far_map
hold 1 0.1; hold a 0.1; hold space 0.1

# Near the other ship, which turns to face the player wherever it goes.
go_to 1370 1150
sleep 0.3
save other_ship

hold Escape 0.2
[ "$(game_status)" = 0 ] || fail "the game did not end cleanly"
