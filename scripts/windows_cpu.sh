#!/usr/bin/env bash
# The Windows game's processor time under Wine beside the Linux game's, both
# running at once, each in a private X server of its own at the same depth,
# in the same scene: at rest in the flight view, and flying with the scanner
# labels on (Up and S held from the start). For each depth (24, then 16) and
# scene, ROUNDS rounds of SECONDS seconds each, after two seconds' warm-up:
# the share of a core each game's process takes, the Windows game's over the
# Linux game's, and beside them Wine's server and the two X servers, with
# the frames a second each game's own counter shows. Prints each round, then
# the medians as a table; fails when a median ratio is over LIMIT.
#   scripts/windows_cpu.sh [--debian 12|13] [BUILD_DIR] [WINDOWS_BUILD] [ROUNDS] [SECONDS] [LIMIT]
# BUILD_DIR (default build/test) holds the Linux game, its data, the Wine
# prefix the Windows tests made (wine/) and the tests' screen readers;
# WINDOWS_BUILD (default build/windows) the zip scripts/windows_build.sh made.
# With --debian, both games run under the Wine of scripts/wine_root.sh's
# root of that release, the Linux game as built there; BUILD_DIR is then by
# default the root's test build (build/wine-debian<release>, whose Wine
# prefix scripts/windows_wine_series.sh --debian makes), and WINDOWS_BUILD
# must lie inside this worktree, which alone the root shows.
# Under `taskset -c A,B` everything keeps to those cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --debian ]; then
  release=$2
  shift 2
  source "$root/scripts/wine_root.sh"
  enter_wine_root "$release" "$0" --debian "$release" "$@"
  open_wine_root "$release"
  [ -e "$root/$wine_root_build/wine/system.reg" ] ||
    { echo "no Wine prefix in $wine_root_build: run scripts/windows_wine_series.sh --debian $release first" >&2; exit 2; }
  in_root "$wine_root" "$root/scripts/windows_cpu.sh" "${1:-$root/$wine_root_build}" "${@:2}"
  exit
fi
build=$(cd "${1:-$root/build/test}" && pwd)
windows_build=$(cd "${2:-$root/build/windows}" && pwd)
rounds=${3:-3}
seconds=${4:-10}
limit=${5:-1.5}
source "$root/tests/windows/lib.sh"

zip=$(ls "$windows_build"/vasteron-*-windows-x64.zip)
read_debug_text=$build/tests/read_debug_text
grab_twice=$build/tests/grab_twice
desktop_start=$build/tests/desktop_start picture_check=$build/tests/picture_check read_window=$build/tests/read_window
for needed in "$build/vasteron" "$build/data/info_font_1.pcx" "$build/wine/system.reg" "$read_debug_text" \
              "$grab_twice" "$read_window" "$zip"; do
  [ -e "$needed" ] || { echo "missing $needed: build and run the Windows tests first (scripts/test.sh)" >&2; exit 2; }
done
hz=$(getconf CLK_TCK)

# The Linux game's own X server, beside the one of lib.sh that Wine uses.
linux_display="" linux_xvfb="" linux_pid=""
end_linux_game() {
  [ -n "$linux_pid" ] && kill "$linux_pid" 2>/dev/null && wait "$linux_pid" 2>/dev/null || true
  linux_pid=""
  if [ -n "$linux_xvfb" ]; then
    kill "$linux_xvfb" 2>/dev/null || true
    wait "$linux_xvfb" 2>/dev/null || true
    linux_xvfb=""
  fi
}
trap 'end_linux_game; end_session' EXIT

# Processor ticks (user and system) a process has used, its threads' alike.
ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The frame count a game's window shows now: WINDOW on DISPLAY.
shown_frame() {
  local display=$1 window=$2 area x y
  area=$(DISPLAY=$display "$read_window" "$window" area) || return 1
  IFS='x+' read -r _ _ x y <<<"$area"
  DISPLAY=$display "$grab_twice" "$work/count.bmp" "$work/unused.bmp" 0 "$x" "$y" >/dev/null &&
    "$read_debug_text" "$work/count.bmp" "$build/data/info_font_1.pcx" 1
}

# Starts both games at DEPTH, in SCENE; sets linux_pid, linux_wid, wine_pid
# (the Windows game's own process), wid and the X servers' process ids.
start_both() {
  local depth=$1 scene=$2
  start_x "$depth"
  linux_display=$DISPLAY linux_xvfb=$xvfb_pid
  start_game "$build/data" "$build/vasteron"
  linux_pid=$game_pid linux_wid=$wid game_pid=""
  xvfb_pid=""
  start_x "$depth"
  start_wine "$build/wine"
  unzip_game "$zip"
  start_windows_game "$game_dir"
  wine_pid=$(pgrep -P "$game_pid" | head -n1)
  [ -n "$wine_pid" ] || fail "no process of the Windows game under $game_pid"
  if [ "$scene" = flying ]; then
    DISPLAY=$linux_display xdotool keydown Up keydown s
    xdotool keydown Up keydown s
  fi
}

end_both() {
  xdotool keyup Up keyup s 2>/dev/null || true
  DISPLAY=$linux_display xdotool keyup Up keyup s 2>/dev/null || true
  end_linux_game
  windows_cleanup_game
}

# What end_session does, short of removing the test's folder.
windows_cleanup_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  stop_wine
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  openbox_pid=""
  stop_x
  rm -rf "$work/unzipped" "$work/openbox_ready"
}

# One round, in this shell, so that a failure cleans up: appends
# "linux% windows% ratio wineserver% linux_x% windows_x% linux_fps windows_fps"
# to $work/rounds.
one_round() {
  local depth=$1 scene=$2 t0 t1 l0 l1 w0 w1 s0 s1 lx0 lx1 wx0 wx1 lf0 lf1 wf0 wf1
  start_both "$depth" "$scene"
  sleep 2
  lf0=$(shown_frame "$linux_display" "$linux_wid") || fail "cannot read the Linux game's frame count"
  wf0=$(shown_frame "$DISPLAY" "$wid") || fail "cannot read the Windows game's frame count"
  l0=$(ticks "$linux_pid") w0=$(ticks "$wine_pid") s0=$(ticks "$wineserver_pid")
  lx0=$(ticks "$linux_xvfb") wx0=$(ticks "$xvfb_pid") t0=$(date +%s%N)
  sleep "$seconds"
  l1=$(ticks "$linux_pid") w1=$(ticks "$wine_pid") s1=$(ticks "$wineserver_pid")
  lx1=$(ticks "$linux_xvfb") wx1=$(ticks "$xvfb_pid") t1=$(date +%s%N)
  lf1=$(shown_frame "$linux_display" "$linux_wid") || fail "cannot read the Linux game's frame count"
  wf1=$(shown_frame "$DISPLAY" "$wid") || fail "cannot read the Windows game's frame count"
  end_both
  awk -v hz="$hz" -v ns=$((t1 - t0)) -v l=$((l1 - l0)) -v w=$((w1 - w0)) -v s=$((s1 - s0)) \
      -v lx=$((lx1 - lx0)) -v wx=$((wx1 - wx0)) -v lf=$((lf1 - lf0)) -v wf=$((wf1 - wf0)) 'BEGIN {
    wall = ns / 1e9; share = 100 / hz / wall
    printf "%.1f %.1f %.2f %.1f %.1f %.1f %.1f %.1f\n", l * share, w * share, (l ? w / l : 0), s * share,
           lx * share, wx * share, lf / wall, wf / wall }' >>"$work/rounds"
}

median_of() {   # column file
  awk -v c="$1" '{ print $c }' "$2" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%s", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); cores $(taskset -pc $$ | sed 's/.*: //'); $("$WINE" --version)"
echo "$rounds rounds of $seconds s per depth and scene, both games at once"
table="" over=0
for depth in 24 16; do
  for scene in rest flying; do
    : >"$work/rounds"
    for round in $(seq "$rounds"); do
      one_round "$depth" "$scene"
      echo "  $depth bits, $scene, round $round: $(tail -n1 "$work/rounds")"
    done
    row="| $depth | $scene"
    for column in 1 2 3 4 5 6 7 8; do row+=" | $(median_of "$column" "$work/rounds")"; done
    table+="$row |"$'\n'
    awk -v r="$(median_of 3 "$work/rounds")" -v t="$limit" 'BEGIN { exit !(r <= t) }' || over=1
  done
done
echo
echo "Processor time in % of a core (medians of $rounds rounds):"
echo "| bits | scene | Linux game | Windows game | ratio | wineserver | Linux's X server | Windows's X server | Linux fps | Windows fps |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
printf '%s' "$table"
[ "$over" = 0 ] || { echo "FAIL: the Windows game takes over $limit x the Linux game's processor time" >&2; exit 1; }
echo "PASS: the Windows game takes at most $limit x the Linux game's processor time"
