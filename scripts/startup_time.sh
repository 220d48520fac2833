#!/usr/bin/env bash
# How long the game takes from the start of its process to its first frame on
# screen, with the painted artwork, in a private X server at 24 and at 16 bits,
# side by side with the least start (bench/minimal_start.cpp: the game's own
# window and devices, then one black frame). Starts of the two alternate, so
# both meet the same machine. Prints every run, the median and the maximum of
# each at each depth, and the median of each step of the start-up; fails when
# a start of the game reaches 150 ms, or when its median is more than 15 ms
# over the least start's.
#   scripts/startup_time.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build/test) must be a build with the tests, as CMake
# configures one by default: the measuring programs are built with them.
# A build without (-DVASTERON_TESTS=OFF, or -DVASTERON_BENCH=OFF) is
# refused, with the two options that bring them back.
# The stamp is taken by bench/first_frame_stamp.cpp preloaded into both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
runs=${2:-9}
limit_ms=150
over_least_ms=15

binary=$build/vasteron
least=$build/bench/vasteron_minimal_start
stamp=$build/bench/libvasteron_first_frame_stamp.so
data=$build/data
source "$root/bench/lib.sh"
need_bench_build "$build" "$binary" "$least" "$stamp" "$data/Wallpaper.bmp"

# One start of a program that ends itself at its first frame; prints the
# stamp's line: "loaded <ms> window_open <ms> ... first_frame <ms>".
one_start() {
  local program=$1
  rm -f "$work/stamp"
  (cd "$data" && VASTERON_FIRST_FRAME_LOG="$work/stamp" VASTERON_FIRST_FRAME_EXIT=1 \
     LD_PRELOAD="$stamp" VASTERON_LAUNCHED_AT=$EPOCHREALTIME exec "$program") \
    >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  wait_for_game 10 "$program to show its first frame and end"
  [ "$status" = 0 ] || fail "$program ended with status $status: $(cat "$work/game.err")"
  [ -s "$work/stamp" ] || fail "$program ended without a frame: $(cat "$work/game.err")"
  cat "$work/stamp"
}

# Median and maximum of one named field over the lines of a file.
field_stats() {
  local name=$1 file=$2
  awk -v name="$name" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }' "$file" | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%.1f %.1f\n", m, v[NR] }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs per program and depth after one unreported warm-up"
over=0
summary=""
for depth in 24 16; do
  stop_x
  start_x "$depth"
  for who in game least; do : >"$work/${who}_$depth"; done
  one_start "$binary" >/dev/null
  for run in $(seq "$runs"); do
    for who in game least; do
      program=$binary
      [ "$who" = least ] && program=$least
      # Starts a second apart, as a player's would be: the server has freed
      # the last window by then.
      sleep 1
      line=$(one_start "$program")
      # Allegro counts a 24-bit X screen as 32 bits a pixel.
      case "$depth:$line" in
        24:*" depth 32"|24:*" depth 24"|16:*" depth 16") ;;
        *) fail "$who did not draw at $depth bits: $line" ;;
      esac
      echo "$line" >>"$work/${who}_$depth"
      echo "  $depth bits, $who, run $run: $line"
    done
  done
  for who in game least; do
    read -r median max < <(field_stats first_frame "$work/${who}_$depth")
    steps=""
    for step in loaded window_open devices_in font_load sheets_loaded first_retrace_wait first_copy; do
      read -r step_median _ < <(field_stats "$step" "$work/${who}_$depth")
      steps+=" $step $step_median"
    done
    echo "$depth bits, $who: first frame on screen after $median ms (median), $max ms (max)"
    echo "$depth bits, $who: median of each step:$steps"
    eval "${who}_median=$median ${who}_max=$max"
  done
  line="$depth bits: the game's first frame $game_median ms, the least start's $least_median ms:"
  line+=" $(awk -v g="$game_median" -v l="$least_median" 'BEGIN { printf "%+.1f", g - l }') ms"
  echo "$line"
  summary+="$line"$'\n'
  awk -v m="$game_max" -v l="$limit_ms" 'BEGIN { exit !(m < l) }' || over=1
  awk -v g="$game_median" -v l="$least_median" -v d="$over_least_ms" 'BEGIN { exit !(g <= l + d) }' || over=1
done

echo
printf '%s' "$summary"
if [ "$over" -ne 0 ]; then
  echo "FAIL: a start took $limit_ms ms or more, or the median was more than $over_least_ms ms over the least start's" >&2
  exit 1
fi
echo "PASS: every start under $limit_ms ms, the median within $over_least_ms ms of the least start's"
