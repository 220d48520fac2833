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
  # The number is written once the server takes connections; a busy
  # machine only delays it, so the wait ends with the number or the server.
  until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
  done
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

# Starts openbox on the display and waits till it manages windows, or fails
# when it ends first. It announces itself on the root window before it is
# ready: a window mapped in between was never shown, and the library waits
# for ever for it to appear. Its start-up command runs once it is ready.
start_openbox() {
  openbox --sm-disable --startup "touch $work/openbox_ready" >"$work/openbox.log" 2>&1 &
  local openbox_pid=$!
  until [ -e "$work/openbox_ready" ]; do
    kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"
    sleep 0.05
  done
}

# Fails when the game started as game_pid has ended while it was awaited.
game_still_starting() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.err")"
}

# Waits for the window of the game started as game_pid, named and shown;
# sets wid. Each wait is for the game to get there or to end, however long a
# busy machine or valgrind makes it.
find_game_window() {
  wid=""
  until [ -n "$wid" ]; do
    game_still_starting
    # The whole title: xdotool matches names without regard to case, and the
    # library's window is first named "vasteron", unmapped, until the window opens.
    wid=$(xdotool search --name '^Vasteron 0\.0\.0\.1a - ' 2>/dev/null | head -n1) || true
    [ -n "$wid" ] || sleep 0.1
  done
  # The window is named before it is mapped, and cannot take the focus till then.
  until xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable'; do
    game_still_starting
    sleep 0.1
  done
}

# Whether the game's window shows a frame. It stays black until the first,
# and the game reads no key before it: a key held and let go meanwhile is
# never seen. The cockpit along the bottom is in every frame.
first_frame_shown() {
  [ "$(import -display "$DISPLAY" -window "$wid" -crop 800x120+0+480 +repage miff:- 2>/dev/null |
       convert - -format '%[fx:mean>0]' info: 2>/dev/null)" = 1 ]
}

# Waits for the game's window, shown, focused and showing the first frame;
# sets wid.
focus_game_window() {
  find_game_window
  xdotool windowfocus --sync "$wid"
  until first_frame_shown; do
    game_still_starting
    sleep 0.05
  done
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

# Ends the game with Escape, held down until the game has ended, and sets
# status to its exit status. The game reads the key once a frame, and a
# frame under valgrind on a busy machine can take longer than any fixed hold.
quit_game() {
  xdotool keydown Escape
  wait_for_game
  xdotool keyup Escape
}

# Milliseconds on the clock, for how long the game takes to end.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Waits up to a second from SINCE (ms) for the game to end, after WHAT;
# fails when it still runs, else sets status, took (ms) and ended_pid, the
# game's process id.
ended_within_a_second() {
  local since=$1 what=$2
  while kill -0 "$game_pid" 2>/dev/null && [ $(( $(now_ms) - since )) -le 1000 ]; do
    sleep 0.02
  done
  took=$(( $(now_ms) - since ))
  kill -0 "$game_pid" 2>/dev/null && fail "the game still ran ${took} ms after $what"
  ended_pid=$game_pid
  wait_for_game
}

# Waits for the game to end and sets status to its exit status. Not to be
# called in $(...): a subshell cannot wait for its parent's child, and bash
# then gives -1 for a game still running when the subshell began.
wait_for_game() {
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
}
