#!/usr/bin/env bash
# The game's frames against the plain loop's (bench/plain_loop.cpp: the same
# window, sheets and world, every frame drawn through the plain library calls
# and shown with vsync() and a full blit), in a private X server at 24 and at
# 16 bits: the frame rate, the share of intervals between frames within 1.5
# retrace periods, the processor time per frame, and the time from a key
# press to the screen. Two scenes for the frames: at rest in the flight view,
# and flying with the scanner labels on (Up and S held from the start).
# Runs of the two programs alternate, so both meet the same machine; each
# figure is the median of RUNS runs of FRAMES frames after a second's warm-up
# (the intervals are pooled over the runs). The key to the screen is the
# median and the 99th percentile of PRESSES presses (bench/key_to_screen.cpp).
# Prints every run, then the four tables; fails when the game misses a
# target: 69 frames a second, 99.9 % of intervals within 1.5 periods, half
# the plain loop's processor time a frame, and a median key to screen no
# slower than the plain loop's.
#   scripts/frame_cpu.sh [--busy] [BUILD_DIR] [RUNS] [FRAMES] [PRESSES]
# --busy runs as many busy processes as this script may use cores beside
# both programs, at the default priority. Under `taskset -c A,B` the servers,
# the programs and the busy processes all keep to those cores.
# BUILD_DIR (default build/test) must be configured with -DVASTERON_BENCH=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
busy=0
if [ "${1:-}" = --busy ]; then
  busy=$(nproc)
  shift
fi
build=$(cd "${1:-$root/build/test}" && pwd)
runs=${2:-9}
frames=${3:-280}
presses=${4:-50}
target=0.5
least_fps=69
least_within=99.9
period_ms=$(awk 'BEGIN { printf "%.3f", 1000 / 70 }')

game=$build/vasteron
plain=$build/bench/vasteron_plain_loop
stamp=$build/bench/libvasteron_frame_cpu_stamp.so
key_to_screen=$build/bench/vasteron_key_to_screen
data=$build/data
source "$root/tests/window/lib.sh"
need_bench_build "$build" "$game" "$plain" "$stamp" "$key_to_screen" "$data/Wallpaper.bmp"

busy_pids=()
stop_busy() {
  local pid
  for pid in "${busy_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  busy_pids=()
}
trap 'stop_busy; cleanup' EXIT
for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  busy_pids+=($!)
done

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

# The median and the 99th percentile (nearest rank) of PRESSES key presses to
# the screen, in the program started with its window focused; sets
# key_median and key_p99.
key_presses() {
  local program=$1
  start_game "$data" "$program"
  "$key_to_screen" "$wid" "$presses" >"$work/keys.out" || fail "$program: no key to screen: $(cat "$work/keys.out")"
  quit_game
  [ "$status" = 0 ] || fail "$program ended with status $status after the key presses"
  read -r key_median key_p99 < <(awk '/^median/ { print $2, $4 }' "$work/keys.out")
}

# Frames a second: the median over the runs of frames over wall time.
fps_median() {
  awk '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == "wall_ms") w = $(i + 1) }
         print n * 1000 / w }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.1f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The share of intervals between frames within 1.5 periods, over all runs,
# in per cent, and the longest interval in ms: "<per cent> <ms>".
within_share() {
  awk '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == "long_intervals") l = $(i + 1)
                                    if ($i == "max_interval_ms") m = $(i + 1) }
         all += n; long += l; if (m > most) most = m }
       END { printf "%.2f %.1f\n", 100 * (all - long) / all, most }' "$1"
}

# Median of one named field, per frame, over the lines of a file.
per_frame_median() {
  local name=$1 file=$2
  awk -v name="$name" '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == name) v = $(i + 1) }
                         print (v < 0 ? -1 : v / n) }' "$file" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); cores $(nproc) ($(taskset -pc $$ | sed 's/.*: //')); busy processes: $busy"
echo "$runs runs of $frames frames per program, scene and depth; $presses key presses per program and depth"
over=0
summary=""
rates="" intervals="" keys=""
for depth in 24 16; do
  stop_x
  start_x "$depth"
  key_presses "$game"
  game_key_median=$key_median game_key_p99=$key_p99
  key_presses "$plain"
  plain_key_median=$key_median plain_key_p99=$key_p99
  echo "  $depth bits, key to screen: game median $game_key_median ms p99 $game_key_p99 ms," \
       "plain loop median $plain_key_median ms p99 $plain_key_p99 ms"
  keys+="| $depth | $game_key_median | $game_key_p99 | $plain_key_median | $plain_key_p99 |"$'\n'
  awk -v g="$game_key_median" -v p="$plain_key_median" 'BEGIN { exit !(g <= p) }' || over=1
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
    game_fps=$(fps_median "$work/game_$scene")
    plain_fps=$(fps_median "$work/plain_$scene")
    read -r game_within game_longest < <(within_share "$work/game_$scene")
    read -r plain_within plain_longest < <(within_share "$work/plain_$scene")
    rates+="| $depth | $scene | $game_fps | $plain_fps |"$'\n'
    intervals+="| $depth | $scene | $game_within | $game_longest | $plain_within | $plain_longest |"$'\n'
    awk -v f="$game_fps" -v t="$least_fps" 'BEGIN { exit !(f >= t) }' || over=1
    awk -v w="$game_within" -v t="$least_within" 'BEGIN { exit !(w >= t) }' || over=1
    game_ms=$(per_frame_median cpu_ms "$work/game_$scene")
    plain_ms=$(per_frame_median cpu_ms "$work/plain_$scene")
    game_server=$(per_frame_median server_ms "$work/game_$scene")
    plain_server=$(per_frame_median server_ms "$work/plain_$scene")
    ratio=$(awk -v g="$game_ms" -v p="$plain_ms" 'BEGIN { printf "%.2f", g / p }')
    line="$depth bits, $scene: game $game_ms ms of processor a frame, plain loop $plain_ms ms: $ratio x"
    line+=" (X server $game_server ms against $plain_server ms)"
    echo "$line"
    summary+="| $depth | $scene | $game_ms | $plain_ms | $ratio | $game_server | $plain_server |"$'\n'
    awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r <= t) }' || over=1
  done
done

echo
echo "Frames a second (median of $runs runs):"
echo "| bits | scene | game | plain loop |"
echo "| --- | --- | --- | --- |"
printf '%s' "$rates"
echo
echo "Intervals between frames within 1.5 retrace periods ($period_ms ms each), all runs pooled:"
echo "| bits | scene | game % | game's longest ms | plain loop % | plain loop's longest ms |"
echo "| --- | --- | --- | --- | --- | --- |"
printf '%s' "$intervals"
echo
echo "Processor time a frame in ms (median of $runs runs), with the X server's:"
echo "| bits | scene | game | plain loop | ratio | X server for the game | for the plain loop |"
echo "| --- | --- | --- | --- | --- | --- | --- |"
printf '%s' "$summary"
echo
echo "Key press to screen in ms, $presses presses:"
echo "| bits | game median | game p99 | plain loop median | plain loop p99 |"
echo "| --- | --- | --- | --- | --- |"
printf '%s' "$keys"
echo
if [ "$over" -ne 0 ]; then
  echo "FAIL: the game misses a target: $least_fps frames a second, $least_within % of intervals within 1.5 periods," \
       "$target x the plain loop's processor time a frame, a median key to screen no slower than the plain loop's" >&2
  exit 1
fi
echo "PASS: $least_fps frames a second, $least_within % of intervals within 1.5 periods, at most $target x the" \
     "plain loop's processor time, and a key to screen no slower than the plain loop's, at both depths"
