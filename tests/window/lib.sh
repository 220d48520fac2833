# What every window test, the Windows tests and the scripts that run the game
# do with an X session: a private X server and a window manager, the game
# started as a desktop starts it, its window found and its first frame
# awaited, keys held, pictures taken, and the game ended. Every wait has a
# bound and, when it runs out, fails naming what it waited for.
# Each test sources this, calls start_x DEPTH, then start_game DATA_DIR BINARY.
#
# Two helpers built with the tests: desktop_start, which starts the game, and
# picture_check, which judges the pictures. ctest names them in
# VASTERON_DESKTOP_START and VASTERON_PICTURE_CHECK; without those, they are
# taken from the test build, build/test.

set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# The game's window title, as a player's desktop shows it.
GAME_TITLE="Vasteron 0.0.0.1a - [Engine Construction and Testing]"

# How long each wait may take, in seconds. A busy machine, valgrind or Wine
# makes them slow; a game that never gets there ends the test well within
# half a minute. The first frame comes after the artwork has loaded, which
# under valgrind takes the longest.
X_START_S=20
WINDOW_S=20
FOCUS_S=10
FIRST_FRAME_S=60
GAME_END_S=30

lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
desktop_start=${VASTERON_DESKTOP_START:-$lib_dir/../../build/test/tests/desktop_start}
picture_check=${VASTERON_PICTURE_CHECK:-$lib_dir/../../build/test/tests/picture_check}

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
game_pid=""
launcher_pid=""
cleanup() {
  # A game stopped by a test takes the signal once it goes on.
  [ -n "$game_pid" ] && { kill "$game_pid"; kill -CONT "$game_pid"; } 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT

# The game's data files, the font's first: every name in double quotes in
# the one list of them, which the loader and the build read too.
data_files() {
  grep -o '"[^"]*"' "$lib_dir/../../src/artwork/data_files.h" | tr -d '"'
}

# The sizes of the desktop icons an install must carry, in pixels, as the
# desktop's icon theme asks for them (written here, not read from the painter).
ICON_SIZES="16 32 48 64 128 256"

# Milliseconds on the clock.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Runs COMMAND... until it succeeds, looking every 50 ms for at most SECONDS;
# fails naming WHAT when the time runs out. The command may fail the test
# itself, as game_still_starting does when the game has ended.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(( $(now_ms) + seconds * 1000 ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "waited $seconds s for $what"
    sleep 0.05
  done
}

# Fails unless the helper PATH, named NAME and set by VARIABLE, is built.
need_helper() {
  [ -x "$1" ] || fail "no $2 at $1: run the test through ctest, build build/test, or set $3 to one built"
}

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
  # The number is written once the server takes connections.
  wait_until "$X_START_S" "Xvfb to take connections" x_started
  export DISPLAY=":$(head -n1 "$work/display")"
}
x_started() {
  [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"; false; }
}

# Stops the X server and waits till it is gone; only then is its display free.
stop_x() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    local since
    since=$(now_ms)
    while kill -0 "$xvfb_pid" 2>/dev/null && [ $(( $(now_ms) - since )) -lt 10000 ]; do sleep 0.02; done
    kill -9 "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# Starts openbox on the display and waits till it manages windows, or fails
# when it ends first. It announces itself on the root window before it is
# ready: a window mapped in between was never shown, and the library waits
# for ever for it to appear. Its start-up command runs once it is ready.
# It ends with the test.
start_openbox() {
  openbox --sm-disable --startup "touch $work/openbox_ready" >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  wait_until "$X_START_S" "openbox to manage windows" openbox_ready
}
openbox_ready() {
  [ -e "$work/openbox_ready" ] || { kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"; false; }
}

# Starts PROGRAM [ARGUMENTS...] in the folder DATA as a player's desktop
# does, with no signal ignored or held, whatever this shell does with its
# background jobs; sets game_pid to the program's own process id. Its
# standard output and error go to $work/game.out and $work/game.err.
# With --signal NAME MICROSECONDS first, the game is sent that signal so
# long after its process is made.
launch_game() {
  local signal=()
  [ "$1" != --signal ] || { signal=("$1" "$2" "$3"); shift 3; }
  local data=$1
  shift
  need_helper "$desktop_start" desktop_start VASTERON_DESKTOP_START
  rm -f "$work/game.report"
  "$desktop_start" "${signal[@]}" "$work/game.report" "$data" "$@" >"$work/game.out" 2>"$work/game.err" &
  launcher_pid=$!
  wait_until 10 "the game's process to be made" game_made
  game_pid=$(sed -n 's/^started //p' "$work/game.report")
}
game_made() {
  grep -q '^started ' "$work/game.report" 2>/dev/null ||
    { kill -0 "$launcher_pid" 2>/dev/null || fail "desktop_start failed: $(cat "$work/game.err")"; false; }
}

# Starts the game from its data folder and waits for its window and first
# frame; sets game_pid and wid.
start_game() {
  launch_game "$@"
  focus_game_window
}

# Whether the game has ended: when launch_game started it, its helper has
# said so; when a caller started it as a background job of its own, as
# game_pid, the process is gone.
game_ended() {
  if [ -n "$launcher_pid" ]; then
    grep -q '^ended ' "$work/game.report" 2>/dev/null
  else
    ! kill -0 "$game_pid" 2>/dev/null
  fi
}

# Fails when the game started as game_pid has ended while it was awaited.
game_still_starting() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.err")"
}

# The title as a pattern for xdotool, which matches names without regard to
# case: the library's window is first named "vasteron", unmapped, until the
# window opens. Every character that means something to a pattern is escaped.
title_pattern() {
  printf '^%s$' "$(printf '%s' "$GAME_TITLE" | sed 's/[][\.*^$()+?{}|]/\\&/g')"
}

# Waits at most SECONDS (by default WINDOW_S) for the window of the game
# started as game_pid, named with the game's title and shown; sets wid.
find_game_window() {
  local seconds=${1:-$WINDOW_S}
  wid=""
  wait_until "$seconds" "a window shown with the title \"$GAME_TITLE\"" game_window_shown
}
game_window_shown() {
  game_still_starting
  wid=$(xdotool search --onlyvisible --name "$(title_pattern)" 2>/dev/null | head -n1) || true
  [ -n "$wid" ]
}

# Whether the game's window shows a frame. It stays black until the first,
# and the game reads no key before it: a key held and let go meanwhile is
# never seen. The cockpit along the bottom is in every frame. The picture
# of the window is judged by picture_check: its verdict is the test's own.
first_frame_shown() {
  need_helper "$picture_check" picture_check VASTERON_PICTURE_CHECK
  import -display "$DISPLAY" -window "$wid" png:"$work/first_frame.png" 2>/dev/null || return 1
  local lit=0
  "$picture_check" lit "$work/first_frame.png" 0,480,800,120 >/dev/null 2>"$work/first_frame.err" || lit=$?
  [ "$lit" != 2 ] || fail "the picture of the game's window cannot be judged: $(cat "$work/first_frame.err")"
  [ "$lit" = 0 ]
}

# Waits for the game's window, shown (within SECONDS, by default WINDOW_S),
# focused and showing the first frame; sets wid.
focus_game_window() {
  find_game_window "${1:-$WINDOW_S}"
  xdotool windowfocus "$wid" 2>/dev/null || true
  wait_until "$FOCUS_S" "the game's window to take the focus" game_window_focused
  wait_until "$FIRST_FRAME_S" "the game's first frame, its cockpit lit" game_frame_shown
}
game_window_focused() {
  game_still_starting
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]
}
game_frame_shown() {
  game_still_starting
  first_frame_shown
}

# Ends a measuring script at once when any of the files after BUILD is not
# there: the measuring programs are built with the tests, which a build
# configured with -DVASTERON_TESTS=OFF leaves out, and with them the
# benchmarks (-DVASTERON_BENCH=ON alone cannot bring them back).
need_bench_build() {
  local build=$1 needed
  shift
  for needed in "$@"; do
    [ -e "$needed" ] || {
      echo "missing $needed: configure $build with -DVASTERON_TESTS=ON -DVASTERON_BENCH=ON, then cmake --build $build" >&2
      exit 2
    }
  done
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
  import -display "$DISPLAY" -window root png:"$1"
}

# Ends the game with Escape, held down until the game has ended, and sets
# status as wait_for_game does. The game reads the key once a frame, and a
# frame under valgrind on a busy machine can take longer than any fixed hold.
quit_game() {
  xdotool keydown Escape
  wait_for_game "$GAME_END_S" "the game to end with Escape held"
  xdotool keyup Escape
}

# Waits at most SECONDS (by default GAME_END_S) for the game to end,
# failing with WHAT it waited for, and sets status to how it ended. Started
# by launch_game: its exit status ("0", "255"), or "signal NAME" when a
# signal ended it (a shell's $? gives 129 both for exit(129) and for
# SIGHUP). Started by a caller as game_pid: the shell's $?. Not to be called
# in $(...): a subshell cannot wait for its parent's child.
wait_for_game() {
  local seconds=${1:-$GAME_END_S} what=${2:-the game to end}
  wait_until "$seconds" "$what" game_ended
  if [ -z "$launcher_pid" ]; then
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    return
  fi
  wait "$launcher_pid" || fail "desktop_start could not report the game's end: $(cat "$work/game.err")"
  local ended
  ended=$(sed -n 's/^ended //p' "$work/game.report")
  case "$ended" in
    "with status "*) status=${ended#with status } ;;
    "by signal "*) status="signal ${ended#by signal }" ;;
    *) fail "the game's end was reported as: $(cat "$work/game.report")" ;;
  esac
  game_pid="" launcher_pid=""
}

# Waits up to a second from SINCE (ms) for the game to end, after WHAT;
# fails when it still runs, else sets status, took (ms) and ended_pid, the
# game's process id.
ended_within_a_second() {
  local since=$1 what=$2
  while ! game_ended && [ $(( $(now_ms) - since )) -le 1000 ]; do
    sleep 0.02
  done
  took=$(( $(now_ms) - since ))
  game_ended || fail "the game still ran ${took} ms after $what"
  ended_pid=$game_pid
  wait_for_game
}

# Whether a file holds exactly the given line, newline and all: the shell's
# $(...) would drop a missing or doubled newline.
holds_line() {
  printf '%s\n' "$2" | cmp -s - "$1"
}
