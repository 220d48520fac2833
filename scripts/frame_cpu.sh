#!/usr/bin/env bash
# The game's frames before and after a change, beside the plain loop's
# (bench/plain_loop.cpp: the same window, sheets and world, every frame drawn
# through the plain library calls and shown with vsync() and a full blit), in
# a private X server at 24 and at 16 bits, in four scenes: at rest in the
# flight view; flying with the scanner labels on (Up and S held from the
# start); and flying in the near map and in the far map (Up and 2, or Up and
# 3, held). All of it in four states of the machine: idle and with a busy
# process on every core, on all the cores this script may use and on two.
#
# For each state, depth and scene: the processor time a frame, the game's own
# thread, the library's input and timer threads and the X server apart, and
# the whole (the process and the X server) against the plain loop's whole;
# the frame rate, the share of intervals between frames within 1.5 retrace
# periods and the longest; how often the library's threads wake a frame; and
# the time from a key press to the screen (bench/key_to_screen.cpp: XTest
# presses, XDamage on the window), the median and the 99th percentile of
# PRESSES presses, switching to the near map and back at rest and flying, and
# to the far map and back flying.
#
# Runs of the programs alternate, so all meet the same machine; each figure
# is the median of RUNS runs of FRAMES frames after a warm-up (the intervals
# are pooled over the runs). The measuring programs and the plain loop come
# from AFTER's build; each game reads its own build's painted data. Prints
# each run as it goes, then every table, and fails when the game AFTER misses
# a target: at most 0.25 x the plain loop's whole at rest and 0.35 x flying
# and in the maps, 69 frames a second, 99.9 % of intervals within 1.5
# periods, and a key to screen, median and 99th percentile, at most one
# retrace period over the plain loop's, measured beside it in the same run,
# and no slower than BEFORE's. The plain loop leaves its keys to the
# library's input thread, which wakes every few milliseconds; the game takes
# them in with each frame's round trip to the X server, and is the quicker
# by a few milliseconds. A game whose keys wait for that thread, lent a
# long timer slack, comes a frame or two later than the plain loop.
#
#   scripts/frame_cpu.sh BEFORE_BUILD AFTER_BUILD [RUNS] [FRAMES] [PRESSES]
#   scripts/frame_cpu.sh [--busy] BUILD [RUNS] [FRAMES] [PRESSES]
#
# Given one build, it measures that game alone against the plain loop, as
# the machine is now or with every core busy, on the cores it may use (under
# `taskset -c A,B` all of it keeps to those).
#
# The builds are build trees of the game with its tests, which builds the
# measuring programs. RUNS defaults to 5, FRAMES to 280, PRESSES to 50.
# TWO_CORES (default: the last two this script may use) names the cores of
# the two-core states as taskset -c takes them; STATES (default "idle busy
# two_idle two_busy", or the one state with one build), DEPTHS (default
# "24 16") and SCENES (default "rest flying near_map far_map") pick what to
# measure. VASTERON_INPUT_SLACK_NS, when set, is the
# timer slack every program lends the library's input thread in place of its
# own (the stamp, preloaded into every run, puts it in): the way to measure
# how often that thread wakes against how late a key comes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

one_state=0
busy_flag=0
case ${1:-} in
  --one-state) one_state=1; shift ;;
  --busy) busy_flag=1; shift ;;
esac
[ $# -ge 1 ] || { echo "usage: $0 BEFORE_BUILD AFTER_BUILD [RUNS] [FRAMES] [PRESSES], or [--busy] BUILD [...]" >&2; exit 2; }
if [ $# -ge 2 ] && [ -d "$2" ]; then
  before=$(cd "$1" && pwd)
  after=$(cd "$2" && pwd)
  shift 2
  default_states="idle busy two_idle two_busy"
else
  before=""
  after=$(cd "$1" && pwd)
  shift
  default_states=here
  [ "$busy_flag" = 1 ] && default_states=here_busy
fi
runs=${1:-5}
frames=${2:-280}
presses=${3:-50}

# ---------------------------------------------------------------- every state, each on its cores

if [ "$one_state" = 0 ]; then
  cores=$(taskset -pc $$ | sed 's/.*: //')
  all_cores=$(nproc)
  two_cores=${TWO_CORES:-$(echo "$cores" | tr ',' '\n' |
    awk -F- '{ if (NF == 2) for (c = $1; c <= $2; c++) print c; else print $1 }' | tail -n2 | paste -sd,)}
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  [ -n "$before" ] && echo "Before: $before"
  echo "After:  $after"
  echo "$runs runs of $frames frames per program, state, depth and scene; $presses key presses per program," \
       "state, depth and switch"
  failed=0
  states=${STATES:-$default_states}
  for state in $states; do
    case $state in
      idle) pin=$cores busy=0 name="idle, $all_cores cores" ;;
      busy) pin=$cores busy=1 name="busy, $all_cores cores" ;;
      two_idle) pin=$two_cores busy=0 name="idle, two cores ($two_cores)" ;;
      two_busy) pin=$two_cores busy=1 name="busy, two cores ($two_cores)" ;;
      here) pin=$cores busy=0 name="as the machine is, $all_cores cores ($cores)" ;;
      here_busy) pin=$cores busy=1 name="busy, $all_cores cores ($cores)" ;;
      *) echo "no state $state" >&2; exit 2 ;;
    esac
    echo
    echo "=== $name; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    BUSY=$busy STATE_NAME="$name" taskset -c "$pin" "$0" --one-state ${before:+"$before"} "$after" "$runs" \
      "$frames" "$presses" >"$out/$state.log" 2>"$out/$state.err" &
    state_pid=$!
    # The runs as they come; the tables once the state is done.
    tail --pid=$state_pid -n +1 -f "$out/$state.log" | grep --line-buffered '^  ' || true
    wait "$state_pid" || failed=1
    [ -s "$out/$state.err" ] && cat "$out/$state.err" >&2
    echo "=== $name; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  done
  for state in $states; do
    echo
    grep -v '^  ' "$out/$state.log"
  done
  exit "$failed"
fi

# ---------------------------------------------------------------- one state, on the cores it is given

target_rest=0.25
target_moving=0.35
least_fps=69
least_within=99.9
period_ms=$(awk 'BEGIN { printf "%.3f", 1000 / 70 }')
busy=${BUSY:-0}

plain=$after/bench/vasteron_plain_loop
stamp=$after/bench/libvasteron_frame_cpu_stamp.so
key_to_screen=$after/bench/vasteron_key_to_screen
source "$root/bench/lib.sh"
for build in $before "$after"; do
  need_bench_build "$build" "$build/vasteron" "$build/data/Wallpaper.bmp"
done
# The window of each game is found by the tests' read_window, built with them.
read_window=$after/tests/read_window
need_bench_build "$after" "$plain" "$stamp" "$key_to_screen" "$read_window"

# The programs by name: the game before (when given), the game after ("game"
# when alone) and the plain loop.
if [ -n "$before" ]; then
  programs="before after plain"
else
  programs="game plain"
fi
game_name=${programs% plain}
game_name=${game_name##* }

[ "$busy" = 1 ] && start_busy "$(nproc)"

program_of() {
  case $1 in
    before) echo "$before/vasteron" ;;
    plain) echo "$plain" ;;
    *) echo "$after/vasteron" ;;
  esac
}
# The painted data a program reads: each game its own build's.
data_of() {
  case $1 in
    before) echo "$before/data" ;;
    *) echo "$after/data" ;;
  esac
}

# The keys a scene holds from its start.
scene_keys() {
  case $1 in
    rest) echo "" ;;
    flying) echo "Up s" ;;
    near_map) echo "Up 2" ;;
    far_map) echo "Up 3" ;;
  esac
}

hold_keys() {
  local k
  for k in $1; do xdotool keydown "$k"; done
}
let_go_keys() {
  local k
  for k in $1; do xdotool keyup "$k"; done
}

# One run of a program in a scene; prints the stamp's line.
one_run() {
  local who=$1 scene=$2 warm_up=70 keys program data
  keys=$(scene_keys "$scene")
  program=$(program_of "$who")
  data=$(data_of "$who")
  # Time to find the window and hold the keys before the count starts.
  [ -n "$keys" ] && warm_up=210
  rm -f "$work/cpu"
  (cd "$data" && VASTERON_CPU_LOG="$work/cpu" VASTERON_CPU_WARM_UP=$warm_up VASTERON_CPU_FRAMES=$frames \
     VASTERON_SERVER_PID=$xvfb_pid LD_PRELOAD="$stamp" exec "$program") >"$work/run.out" 2>"$work/game.err" &
  game_pid=$!
  if [ -n "$keys" ]; then
    focus_game_window
    hold_keys "$keys"
  fi
  wait_for_game 60 "$who to finish its frames and end"
  [ -n "$keys" ] && let_go_keys "$keys"
  [ "$status" = 0 ] || fail "$who ended with status $status: $(cat "$work/game.err")"
  [ -s "$work/cpu" ] || fail "$who ended without its figures: $(cat "$work/game.err")"
  cat "$work/cpu"
}

# The median and the 99th percentile (nearest rank) of the key presses that
# switch to a map and back, in the program started with its window focused,
# holding the keys given; prints "<median> <p99>".
key_presses() {
  local who=$1 map_key=$2 keys=$3 program data
  program=$(program_of "$who")
  data=$(data_of "$who")
  # The stamp too, for VASTERON_INPUT_SLACK_NS; it counts no frames here.
  (cd "$data" && VASTERON_CPU_FRAMES=1000000000 LD_PRELOAD="$stamp" exec "$program") >"$work/game.out" \
    2>"$work/game.err" &
  game_pid=$!
  focus_game_window
  hold_keys "$keys"
  "$key_to_screen" "$wid" "$presses" "$map_key" >"$work/keys.out" ||
    fail "$who: no key to screen: $(cat "$work/keys.out")"
  let_go_keys "$keys"
  quit_game
  [ "$status" = 0 ] || fail "$who ended with status $status after the key presses"
  awk '/^median/ { print $2, $4 }' "$work/keys.out"
}

# The median of the values on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One field of each run's line, per frame.
per_frame() {
  local name=$1 file=$2
  awk -v name="$name" '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == name) v = $(i + 1) }
                         print (v < 0 ? v : v / n) }' "$file"
}

# The process and the X server together, a frame.
whole() {
  awk '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == "cpu_ms") c = $(i + 1)
                                    if ($i == "server_ms") s = $(i + 1) }
         print (c + (s < 0 ? 0 : s)) / n }' "$1"
}

fps_of() {
  awk '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == "wall_ms") w = $(i + 1) }
         print n * 1000 / w }' "$1" | median
}

# The share of intervals within 1.5 periods, over all runs, in per cent, and
# the longest interval in ms: "<per cent> <ms>".
within_of() {
  awk '{ for (i = 1; i < NF; i++) { if ($i == "frames") n = $(i + 1); if ($i == "long_intervals") l = $(i + 1)
                                    if ($i == "max_interval_ms") m = $(i + 1) }
         all += n; long += l; if (m > most) most = m }
       END { printf "%.2f %.1f\n", 100 * (all - long) / all, most }' "$1"
}

at_most() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'; }
# Whether A ms is at most one retrace period over B ms.
within_a_period() { awk -v a="$1" -v b="$2" -v p="$period_ms" 'BEGIN { exit !(a <= b + p) }'; }

echo "  ${STATE_NAME:-this state}: load average $(cut -d' ' -f1-3 /proc/loadavg); cores $(nproc)" \
     "($(taskset -pc $$ | sed 's/.*: //')); busy processes: ${#busy_pids[@]}"
over=0
misses=""
times="" rates="" wakes="" keys_table=""
for depth in ${DEPTHS:-24 16}; do
  stop_x
  start_x "$depth"
  for switch in "rest 2" "flying 2" "far_map 3"; do
    read -r scene map_key <<<"$switch"
    held=""
    [ "$scene" = rest ] || held=Up
    case $scene in
      rest) row="| $depth | flight view and near map, at rest |" ;;
      flying) row="| $depth | flight view and near map, flying |" ;;
      far_map) row="| $depth | flight view and far map, flying |" ;;
    esac
    for who in $programs; do
      read -r median_ms p99_ms < <(key_presses "$who" "$map_key" "$held")
      echo "  $depth bits, key to screen, $scene, $who: median $median_ms ms, p99 $p99_ms ms"
      row+=" $median_ms | $p99_ms |"
      eval "key_${who}_median=$median_ms key_${who}_p99=$p99_ms"
    done
    keys_table+="$row"$'\n'
    eval "game_median=\$key_${game_name}_median game_p99=\$key_${game_name}_p99"
    if ! within_a_period "$game_median" "$key_plain_median" || ! within_a_period "$game_p99" "$key_plain_p99"; then
      over=1
      misses+="- $depth bits, $scene: a key reaches the screen in $game_median ms (p99 $game_p99 ms), over one"
      misses+=" retrace period ($period_ms ms) later than in the plain loop ($key_plain_median ms, p99"
      misses+=" $key_plain_p99 ms)"$'\n'
    fi
    if [ -n "$before" ] && { ! at_most "$key_after_median" "$key_before_median" ||
                             ! at_most "$key_after_p99" "$key_before_p99"; }; then
      over=1
      misses+="- $depth bits, $scene: a key reaches the screen in $key_after_median ms (p99 $key_after_p99 ms),"
      misses+=" later than before ($key_before_median ms, p99 $key_before_p99 ms)"$'\n'
    fi
  done
  for scene in ${SCENES:-rest flying near_map far_map}; do
    for who in $programs; do : >"$work/${who}_$scene"; done
    for run in $(seq "$runs"); do
      for who in $programs; do
        line=$(one_run "$who" "$scene")
        echo "$line" >>"$work/${who}_$scene"
        echo "  $depth bits, $scene, $who, run $run: $line"
      done
    done
    plain_whole=$(whole "$work/plain_$scene" | median)
    for who in $programs; do
      f=$work/${who}_$scene
      total=$(whole "$f" | median)
      ratio=$(awk -v g="$total" -v p="$plain_whole" 'BEGIN { printf "%.2f", g / p }')
      times+="| $depth | $scene | $who | $(per_frame game_ms "$f" | median) | $(per_frame input_ms "$f" | median) |"
      times+=" $(per_frame timer_ms "$f" | median) | $(per_frame server_ms "$f" | median) | $total | $ratio |"$'\n'
      fps=$(fps_of "$f")
      read -r within longest < <(within_of "$f")
      rates+="| $depth | $scene | $who | $fps | $within | $longest |"$'\n'
      wakes+="| $depth | $scene | $who | $(per_frame input_wakes "$f" | median) | $(per_frame timer_wakes "$f" | median) |"$'\n'
      [ "$who" = "$game_name" ] || continue
      target=$target_moving
      [ "$scene" = rest ] && target=$target_rest
      if ! at_most "$ratio" "$target"; then
        over=1
        misses+="- $depth bits, $scene: $ratio x the plain loop's processor time, over $target x"$'\n'
      fi
      if ! at_most "$least_fps" "$fps" || ! at_most "$least_within" "$within"; then
        over=1
        misses+="- $depth bits, $scene: $fps frames a second, $within % of intervals within 1.5 periods"$'\n'
      fi
    done
  done
done

key_header="| bits | switch |" key_rule="| --- | --- |"
for who in $programs; do
  key_header+=" $who | $who p99 |"
  key_rule+=" --- | --- |"
done

echo "## ${STATE_NAME:-This state}"
echo
echo "Processor time a frame in ms (median of $runs runs of $frames frames): the game's own thread, the" \
     "library's input and timer threads, the X server, and the whole (the process and the X server) against" \
     "the plain loop's whole:"
echo
echo "| bits | scene | program | game thread | input thread | timer thread | X server | whole | ratio |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"
printf '%s' "$times"
echo
echo "Frames a second (median of $runs runs), and the intervals between frames within 1.5 retrace periods" \
     "($period_ms ms), all runs pooled:"
echo
echo "| bits | scene | program | frames a second | % within | longest ms |"
echo "| --- | --- | --- | --- | --- | --- |"
printf '%s' "$rates"
echo
echo "Wake-ups a frame of the library's input thread and timer thread (median of $runs runs):"
echo
echo "| bits | scene | program | input thread | timer thread |"
echo "| --- | --- | --- | --- | --- |"
printf '%s' "$wakes"
echo
echo "Key press to screen in ms, $presses presses, median and 99th percentile:"
echo
echo "$key_header"
echo "$key_rule"
printf '%s' "$keys_table"
echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$over" -ne 0 ]; then
  echo "FAIL (${STATE_NAME:-this state}): the game${before:+ after} misses a target:"
  printf '%s' "$misses"
  exit 1
fi
echo "PASS (${STATE_NAME:-this state}): at most $target_rest x the plain loop at rest and $target_moving x moving," \
     "$least_fps frames a second, $least_within % of intervals within 1.5 periods, a key to screen at most one" \
     "retrace period over the plain loop's${before:+ and no slower than before}"
