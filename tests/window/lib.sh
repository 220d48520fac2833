# Shared by the window tests: a private X server, the game started in it,
# keys held for a given time, and screenshots.
# Each test sources this, calls start_x DEPTH, then start_game DATA_DIR BINARY.

set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT

# The game's data files, the font's first: every name in double quotes in
# the one list of them, which the loader and the build read too.
data_files() {
  grep -o '"[^"]*"' "$(dirname "${BASH_SOURCE[0]}")/../../src/artwork/data_files.h" | tr -d '"'
}

# The sizes of the desktop icons an install must carry, in pixels, as the
# desktop's icon theme asks for them (written here, not read from the painter).
ICON_SIZES="16 32 48 64 128 256"

# Starts Xvfb on a free display at the given depth and exports DISPLAY.
# -noreset: by default the server resets whenever its last client leaves, and
# hangs up on anyone connecting meanwhile. Each `xdotool search` below is such
# a client, and a game slow to start (under valgrind, say) connected in that
# moment and ended with "no display could be opened".
start_x() {
  local depth=$1
  # A new file for each server: the last one's number must not be read as this one's.
  rm -f "$work/display"
  Xvfb -displayfd 1 -noreset -screen 0 1024x768x"$depth" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Stops the X server and waits till it is gone; only then is its display free.
stop_x() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# Waits for the window of the game started as game_pid, shown and focused;
# sets wid.
focus_game_window() {
  wid=""
  for _ in $(seq 100); do
    # The whole title: xdotool matches names without regard to case, and the
    # library's window is first named "vasteron", unmapped, until the window opens.
    wid=$(xdotool search --name '^Vasteron 0\.0\.0\.1a - ' 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.err")"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no game window appeared"
  # The window is named before it is mapped, and cannot take the focus till then.
  for _ in $(seq 100); do
    xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable' && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$wid"
}

# Ends a measuring script at once when any of the files after BUILD is not
# there: the measuring programs are built only with -DVASTERON_BENCH=ON.
need_bench_build() {
  local build=$1 needed
  shift
  for needed in "$@"; do
    [ -e "$needed" ] || { echo "missing $needed: build $build with -DVASTERON_BENCH=ON" >&2; exit 2; }
  done
}

# Starts the game from its data folder and waits for its window; sets game_pid and wid.
start_game() {
  local data=$1 binary=$2
  (cd "$data" && exec "$binary") >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  focus_game_window
  sleep 0.3
}

# Holds a key down for the given seconds: longer than a frame, or the game never sees it.
hold() {
  local key=$1 seconds=$2
  xdotool keydown "$key"
  sleep "$seconds"
  xdotool keyup "$key"
}

# A screenshot of the whole screen as a PNG.
shot() {
  import -display "$DISPLAY" -window root "$1"
}

# Waits for the game to end and prints its exit status.
game_status() {
  local status=0
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$game_pid" || status=$?
  game_pid=""
  echo "$status"
}
