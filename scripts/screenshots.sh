#!/usr/bin/env bash
# Plays the real game in a private X server and saves the README's pictures
# into docs/screenshots/: the flight view at rest, in motion with the scanner
# labels on, the near map, the far map, the other ship watching the player,
# and a few seconds of flight as an animated GIF (flight.gif). Rerun it after
# changing the artwork.
#
# The script flies like a player: it holds keys with xdotool and reads the
# ship's position off the debug text (read_debug_text). The game shows no
# heading, so the heading is found by creeping forward and seeing which way
# the position moves; the arithmetic of that is in tests/window/steer.cpp.
# usage: scripts/screenshots.sh [BUILD_DIR]   (default build/test; built if needed)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/test}")
out=$root/docs/screenshots

"$root/scripts/deps.sh" test
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target vasteron read_debug_text steer desktop_start picture_check read_window >/dev/null
data=$build/data
reader=$build/tests/read_debug_text
steer=$build/tests/steer

source "$root/tests/window/lib.sh"
desktop_start=$build/tests/desktop_start picture_check=$build/tests/picture_check read_window=$build/tests/read_window
mkdir -p "$out"

save() {   # NAME: the game's 800 x 600 from the screen, as NAME.png
  shot "$work/screen.png"
  convert "$work/screen.png" -crop 800x600+0+0 +repage "$out/$1.png"
  echo "saved $out/$1.png"
}

position() {   # the ship's x and y, read off debug lines 3 and 4 of one screenshot
  import -display "$DISPLAY" -window root -crop 320x50+0+0 +repage BMP3:"$work/line.bmp"
  echo "$("$reader" "$work/line.bmp" "$data/info_font_1.pcx" 3)" \
       "$("$reader" "$work/line.bmp" "$data/info_font_1.pcx" 4)"
}

distance_to() {   # X Y: how far the ship is from there, in whole units
  "$steer" distance $(position) "$1" "$2"
}

heading_flown() {   # the heading the ship flies on, from two positions a moment apart
  local before
  before=$(position)
  sleep 0.2
  "$steer" heading $before $(position)
}

steer_to() {   # HEADING: turn in short taps until the ship flies on it, then stop
  local target=$1 now
  hold space 0.05
  hold Up 0.02    # creep, so the heading shows in the position
  for _ in $(seq 60); do
    now=$(heading_flown)
    if [ "$now" = "$target" ]; then
      hold space 0.05
      return 0
    fi
    hold "$("$steer" turn "$now" "$target")" 0.02
  done
  fail "could not steer to heading $target"
}

go_to() {   # X Y: fly legs on the nearest heading until within 40 units, then stop
  local x=$1 y=$2 d last ms
  for _ in 1 2 3 4 5 6; do
    d=$(distance_to "$x" "$y")
    echo "  at $(position), $d from $x, $y"
    [ "$d" -lt 40 ] && return 0
    steer_to "$("$steer" heading $(position) "$x" "$y")"
    # Thrust for 2 ms a unit of distance, between 30 and 300 ms: the position
    # is read only a few times a second, so a short leg must be slow.
    ms=$(( d * 2 < 30 ? 30 : d * 2 > 300 ? 300 : d * 2 ))
    hold Up "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    # Coast until there, or past it.
    last=$d
    for _ in $(seq 400); do
      d=$(distance_to "$x" "$y")
      [ "$d" -lt 40 ] || [ "$d" -gt "$last" ] && break
      last=$d
    done
    hold space 0.05
  done
  d=$(distance_to "$x" "$y")
  [ "$d" -lt 100 ] || fail "could not fly to $x, $y (still $d away)"
}

x_position() {   # the ship's x, cut to a whole number
  local x
  read -r x _ < <(position)
  echo "${x%.*}"
}

# Takes frames of the screen as fast as it can into $work/flight/ until
# stopped; sets film_pid. A BMP is written in a few hundredths of a second,
# a PNG would take a fifth.
start_film() {
  mkdir -p "$work/flight"
  film_start=$(date +%s%N)
  (
    n=10000
    while :; do
      import -display "$DISPLAY" -window root -crop 800x600+0+0 +repage BMP3:"$work/flight/$n.bmp"
      n=$((n + 1))
    done
  ) &
  film_pid=$!
}

stop_film() {   # NAME: stops the frames and makes them into NAME.gif
  kill "$film_pid"
  wait "$film_pid" 2>/dev/null || true
  local frames ms
  frames=$(ls "$work/flight" | wc -l)
  ms=$(( ($(date +%s%N) - film_start) / 1000000 ))
  # Played back at the speed it was taken; half size, one palette for all
  # frames, and each frame storing only what changed keep it small.
  convert -delay "$(( ms / frames / 10 ))" -loop 0 "$work"/flight/*.bmp -resize 50% \
    +dither -colors 255 -layers OptimizeTransparency "$out/$1.gif"
  echo "saved $out/$1.gif ($frames frames over $ms ms, $(du -k "$out/$1.gif" | cut -f1) KB)"
}

start_x 24
start_game "$data" "$build/vasteron"

save flight_view

# A few seconds of flight: the scanner labels on, a turn to the east, and
# thrust past New Sol.
start_film
sleep 0.3
hold s 0.1
sleep 0.5
hold Right 0.45
sleep 0.3
hold Up 0.5
sleep 2.0
stop_film flight
hold space 0.1
hold a 0.1

# Eastward past New Sol with the scanner on, so its label reads left to right.
go_to 60 70
steer_to 128
hold Up 0.25
hold s 0.1
for _ in $(seq 200); do
  [ "$(x_position)" -ge 170 ] && break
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

quit_game
[ "$status" = 0 ] || fail "the game did not end cleanly"
