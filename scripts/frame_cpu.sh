#!/usr/bin/env bash
# The processor time the game spends per frame, against the plain loop
# (bench/plain_loop.cpp: the same window, sheets and world, every frame drawn
# through the plain library calls and shown with vsync() and a full blit), in
# a private X server at 24 and at 16 bits. Two scenes: at rest in the flight
# view, and flying with the scanner labels on (Up and S held from the start).
# Runs of the two programs alternate, so both meet the same machine; each
# figure is the median of RUNS runs of FRAMES frames after a second's warm-up.
# Prints every run, the medians, the game's ratio to the plain loop and the X
# server's time per frame beside each; fails when the game takes more than
# half the plain loop's time at rest.
#   scripts/frame_cpu.sh [BUILD_DIR] [RUNS] [FRAMES]
# BUILD_DIR (default build/test) must be configured with -DVASTERON_BENCH=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd)
runs=${2:-9}
frames=${3:-280}
target=0.5

game=$build/vasteron
plain=$build/bench/vasteron_plain_loop
stamp=$build/bench/libvasteron_frame_cpu_stamp.so
data=$build/data
source "$root/tests/window/lib.sh"
need_bench_build "$build" "$game" "$plain" "$stamp" "$data/Wallpaper.bmp"

# One run of a program in a scene; prints the stamp's line:
# "frames <n> cpu_ms <ms> wall_ms <ms> server_ms <ms>".
one_run() {
  local program=$1 scene=$2 warm_up=70
  # Time to find the window and hold the keys before the count starts.
  [ "$scene" = flying ] && warm_up=210
  rm -f "$work/cpu"
  (cd "$data" && VASTERON_CPU_LOG="$work/cpu" VASTERON_CPU_WARM_UP=$warm_up VASTERON_CPU_FRAMES=$frames \
     VASTERON_SERVER_PID=$xvfb_pid LD_PRELOAD="$stamp" exec "$program") >"$work/run.out" 2>"$work/game.err" &
  game_pid=$!
  if [ "$scene" = flying ]; then
    focus_game_window
    xdotool keydown Up keydown s
  fi
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$scene" = flying ] && xdotool keyup Up keyup s
  kill -0 "$game_pid" 2>/dev/null && fail "$program did not finish its frames within 30 s"
  wait "$game_pid" || fail "$program ended with status $?: $(cat "$work/game.err")"
  game_pid=""
  [ -s "$work/cpu" ] || fail "$program ended without its figures: $(cat "$work/game.err")"
  cat "$work/cpu"
}

# Median of one named field, per frame, over the lines of a file.
per_frame_median() {
  local name=$1 file=$2
  awk -v name="$name" '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == name) v = $(i + 1) }
                         print (v < 0 ? -1 : v / n) }' "$file" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs of $frames frames per program, scene and depth"
over=0
summary=""
for depth in 24 16; do
  stop_x
  start_x "$depth"
  for scene in rest flying; do
    : >"$work/game_$scene" ; : >"$work/plain_$scene"
    for run in $(seq "$runs"); do
      for who in game plain; do
        program=$game
        [ "$who" = plain ] && program=$plain
        line=$(one_run "$program" "$scene")
        echo "$line" >>"$work/${who}_$scene"
        echo "  $depth bits, $scene, $who, run $run: $line"
      done
    done
    game_ms=$(per_frame_median cpu_ms "$work/game_$scene")
    plain_ms=$(per_frame_median cpu_ms "$work/plain_$scene")
    game_server=$(per_frame_median server_ms "$work/game_$scene")
    plain_server=$(per_frame_median server_ms "$work/plain_$scene")
    ratio=$(awk -v g="$game_ms" -v p="$plain_ms" 'BEGIN { printf "%.2f", g / p }')
    line="$depth bits, $scene: game $game_ms ms of processor a frame, plain loop $plain_ms ms: $ratio x"
    line+=" (X server $game_server ms against $plain_server ms)"
    echo "$line"
    summary+="$line"$'\n'
    if [ "$scene" = rest ] && ! awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r <= t) }'; then
      over=1
    fi
  done
done

echo
printf '%s' "$summary"
if [ "$over" -ne 0 ]; then
  echo "FAIL: at rest the game takes more than $target x the plain loop's time" >&2
  exit 1
fi
echo "PASS: at rest the game takes at most $target x the plain loop's time at both depths"
