#!/usr/bin/env bash
# How long the game takes from the start of its process to its first frame on
# screen, with the painted artwork, in a private X server at 24 and at 16 bits.
# The figure must stay under 150 ms; this prints every run, the median and the
# maximum at each depth, the median of each step of the start-up, and fails
# when any run reaches the limit.
#   scripts/startup_time.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build/test) must be configured with -DVASTERON_BENCH=ON:
# the stamp is taken by bench/first_frame_stamp.cpp preloaded into the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
runs=${2:-9}
limit_ms=150

binary=$build/vasteron
stamp=$build/bench/libvasteron_first_frame_stamp.so
data=$build/data
for needed in "$binary" "$stamp" "$data/Wallpaper.bmp"; do
  [ -e "$needed" ] || { echo "missing $needed: build $build with -DVASTERON_BENCH=ON" >&2; exit 2; }
done

source "$root/tests/window/lib.sh"

# One start of the game that ends itself at its first frame; prints the
# stamp's line: "loaded <ms> window_open <ms> ... first_frame <ms>".
one_start() {
  rm -f "$work/stamp"
  (cd "$data" && VASTERON_FIRST_FRAME_LOG="$work/stamp" VASTERON_FIRST_FRAME_EXIT=1 \
     LD_PRELOAD="$stamp" VASTERON_LAUNCHED_AT=$EPOCHREALTIME exec "$binary") \
    >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game showed no frame within 10 s"
  wait "$game_pid" || fail "the game ended with status $?: $(cat "$work/game.err")"
  game_pid=""
  [ -s "$work/stamp" ] || fail "the game ended without a frame: $(cat "$work/game.err")"
  cat "$work/stamp"
}

# Median and maximum of one named field over the lines of a file.
field_stats() {
  local name=$1 file=$2
  awk -v name="$name" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }' "$file" | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%.1f %.1f\n", m, v[NR] }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs per depth after one unreported warm-up"
over=0
for depth in 24 16; do
  stop_x
  start_x "$depth"
  results=$work/results_$depth
  : >"$results"
  one_start >/dev/null
  for run in $(seq "$runs"); do
    # Starts a second apart, as a player's would be: the server has freed
    # the last game's window by then.
    sleep 1
    line=$(one_start)
    # Allegro counts a 24-bit X screen as 32 bits a pixel.
    case "$depth:$line" in
      24:*" depth 32"|24:*" depth 24"|16:*" depth 16") ;;
      *) fail "the game did not draw at $depth bits: $line" ;;
    esac
    echo "$line" >>"$results"
    echo "  $depth bits, run $run: $line"
  done
  read -r median max < <(field_stats first_frame "$results")
  steps=""
  for step in loaded window_open devices_in font_load first_retrace_wait first_copy; do
    read -r step_median _ < <(field_stats "$step" "$results")
    steps+=" $step $step_median"
  done
  echo "$depth bits: first frame on screen after $median ms (median), $max ms (max); limit $limit_ms ms"
  echo "$depth bits: median of each step:$steps"
  awk -v m="$max" -v l="$limit_ms" 'BEGIN { exit !(m < l) }' || over=1
done

if [ "$over" -ne 0 ]; then
  echo "FAIL: a start took $limit_ms ms or more" >&2
  exit 1
fi
echo "PASS: every start under $limit_ms ms"
