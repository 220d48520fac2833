# One X session for every shell script that runs the game on a screen: the
# window tests, the Windows tests, the tarball's tests, the speed scripts and
# the fresh-machine trial. It gives a private X server, openbox when a caller
# wants a window manager, the game started as a desktop starts it, its window
# found by the title the game gives it, its first frame awaited, keys held,
# pictures taken, the game ended with Escape, and everything it started ended
# when the caller's shell exits.
#
# Sourced by tests/window/lib.sh (and through it by tests/windows/lib.sh,
# tests/linux/lib.sh, the package tests and scripts/screenshots.sh), by
# bench/lib.sh (the speed scripts) and by scripts/fresh_root_test.sh. It lives
# beside the tests' other shared helpers; the measuring helpers that no test
# uses are in bench/lib.sh.
#
# Every wait for something to happen, here and in the callers, goes through
# wait_until: it has a bound and, when the bound runs out, it says in one
# line what it waited for.
#
# A caller starts with start_x DEPTH (and start_openbox if it wants a window
# manager), then start_game DATA_DIR PROGRAM..., or starts the game itself as
# a background job in game_pid and calls focus_game_window.
#
# Three helpers built with the tests: desktop_start, which starts the game,
# picture_check, which judges the pictures, and read_window, which asks the X
# server about a window. ctest names them in VASTERON_DESKTOP_START,
# VASTERON_PICTURE_CHECK and VASTERON_READ_WINDOW; without those, they are
# taken from the test build, build/test.

set -euo pipefail

x_session_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Ends the caller with one line on standard error.
fail() { echo "FAIL: $*" >&2; exit 1; }

# Milliseconds on the clock.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# wait_until [--since MS] [--no-fail] SECONDS WHAT COMMAND...
# Runs COMMAND until it succeeds, every 20 ms for at most SECONDS (counted
# from MS on the clock of now_ms, when given, else from now); when the time
# runs out, fails naming WHAT, and what the command last saw when it has set
# last_seen to say so. The command may fail the caller itself, as
# game_still_starting does when the game has ended. With --no-fail, for the
# clean-up, which must go on to its end: says what it waited for on
# standard error and returns 1 instead.
wait_until() {
  local since="" no_fail=""
  while :; do
    case $1 in
      --since) since=$2; shift 2 ;;
      --no-fail) no_fail=1; shift ;;
      *) break ;;
    esac
  done
  local seconds=$1 what=$2
  shift 2
  local deadline=$(( ${since:-$(now_ms)} + seconds * 1000 ))
  last_seen=""
  until "$@"; do
    if [ "$(now_ms)" -ge "$deadline" ]; then
      what+=${last_seen:+; last seen: $last_seen}
      [ -n "$no_fail" ] || fail "waited $seconds s for $what"
      echo "waited $seconds s for $what; going on" >&2
      return 1
    fi
    sleep 0.02
  done
}

# The game's window title, read from the one place the game has it: the one
# line of src/program/window_title.h, which must read
#   constexpr char WINDOW_TITLE[] = "<title>";
# with no quote or backslash in the title (the C escapes are not undone here).
title_header=$x_session_root/src/program/window_title.h
GAME_TITLE=$(sed -n 's/^constexpr char WINDOW_TITLE\[\] = "\([^"\\]*\)";$/\1/p' "$title_header" 2>/dev/null)
[ -n "$GAME_TITLE" ] ||
  fail "no window title read from $title_header: its line must read constexpr char WINDOW_TITLE[] = \"...\";"

# The title as a pattern for xdotool, which matches names without regard to
# case: the library's window is first named "vasteron", unmapped, until the
# window opens. Every character that means something to a pattern is escaped.
title_pattern() {
  printf '^%s$' "$(printf '%s' "$GAME_TITLE" | sed 's/[][\.*^$()+?{}|]/\\&/g')"
}

# How long each wait may take, in seconds. A busy machine, valgrind or Wine
# makes them slow; a game that never gets there ends the caller well within
# half a minute. The first frame comes after the artwork has loaded, which
# under valgrind takes the longest. A caller may lower a bound after
# sourcing this, as the Windows tests do.
X_START_S=20
WINDOW_S=20
FOCUS_S=10
FIRST_FRAME_S=60
GAME_END_S=30

# ---------------------------------------------------------------- the session and its end

# The caller's scratch folder, removed when the session ends.
work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
game_pid=""
launcher_pid=""
session_end_steps=()

# Adds COMMAND to what end_session does once the game is ended and before
# openbox and the X server are: Wine's server, say, or busy processes.
at_session_end() {
  session_end_steps+=("$1")
}

# Starts COUNT busy processes beside the session, wherever the cores this
# shell may use put them, as a busy machine has; end_session stops them.
busy_pids=()
start_busy() {
  local _
  for _ in $(seq "$1"); do
    sh -c 'while :; do :; done' &
    busy_pids+=($!)
  done
  at_session_end stop_busy
}
stop_busy() {
  local pid
  for pid in "${busy_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  busy_pids=()
}

# Ends all the session started: the game (a game stopped by a test takes the
# signal once it goes on), the callers' own steps, openbox, the X server, and
# removes the scratch folder. Runs when the caller's shell exits; a caller
# with a trap of its own calls it there.
end_session() {
  [ -n "$game_pid" ] && { kill "$game_pid"; kill -CONT "$game_pid"; } 2>/dev/null || true
  local step
  for step in "${session_end_steps[@]}"; do
    $step
  done
  stop_openbox
  stop_x
  rm -rf "$work"
}
trap end_session EXIT

# ---------------------------------------------------------------- the X server

# Starts Xvfb on a free display at the given depth, its screen 1024 x 768 or
# SIZE (WIDTHxHEIGHT), and exports DISPLAY.
# -noreset: by default the server resets whenever its last client leaves, and
# hangs up on anyone connecting meanwhile. Each `xdotool search` below is such
# a client, and a game slow to start (under valgrind, say) connected in that
# moment and ended with "no display could be opened".
start_x() {
  local depth=$1 size=${2:-1024x768}
  # A new file for each server: the last one's number must not be read as this one's.
  rm -f "$work/display"
  Xvfb -displayfd 1 -noreset -screen 0 "$size"x"$depth" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  # The number is written once the server takes connections.
  wait_until "$X_START_S" "Xvfb to take connections" x_started
  export DISPLAY=":$(head -n1 "$work/display")"
}
x_started() {
  [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"; false; }
}

# Ends the process PID that this shell started, NAME in what it says, and
# waits till it is gone, at most 10 s before it is killed outright.
end_started() {
  kill "$1" 2>/dev/null || true
  wait_until --no-fail 10 "$2 to end" process_gone "$1" || kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Stops the X server, if it runs: only once it is gone is its display free.
stop_x() {
  [ -n "$xvfb_pid" ] || return 0
  end_started "$xvfb_pid" Xvfb
  xvfb_pid=""
}

# ---------------------------------------------------------------- the window manager

# Starts openbox on the display and waits till it manages windows, or fails
# when it ends first; with RC_XML, configured by that file instead of the
# desktop's own configuration. It announces itself on the root window before it is
# ready: a window mapped in between was never shown, and the library waits
# for ever for it to appear. Its start-up command runs once it is ready.
# end_session ends it.
start_openbox() {
  rm -f "$work/openbox_ready"
  openbox --sm-disable ${1:+--config-file "$1"} --startup "touch $work/openbox_ready" >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  wait_until 10 "openbox to manage windows" openbox_ready
}
openbox_ready() {
  [ -e "$work/openbox_ready" ] || { kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start: $(cat "$work/openbox.log")"; false; }
}

# Ends openbox, if it runs.
stop_openbox() {
  [ -n "$openbox_pid" ] || return 0
  end_started "$openbox_pid" openbox
  openbox_pid=""
}

# ---------------------------------------------------------------- the game

desktop_start=${VASTERON_DESKTOP_START:-$x_session_root/build/test/tests/desktop_start}
picture_check=${VASTERON_PICTURE_CHECK:-$x_session_root/build/test/tests/picture_check}
read_window=${VASTERON_READ_WINDOW:-$x_session_root/build/test/tests/read_window}

# Fails unless the helper PATH, named NAME and set by VARIABLE, is built.
need_helper() {
  [ -x "$1" ] || fail "no $2 at $1: run the test through ctest, build build/test, or set $3 to one built"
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

# Starts the game from its data folder and waits for its window, focused,
# and its first frame; sets game_pid and wid.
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

# Fails, saying how it ended, when the game started as game_pid has ended
# while it was awaited.
game_still_starting() {
  kill -0 "$game_pid" 2>/dev/null && return 0
  local ended
  if [ -n "$launcher_pid" ]; then
    ended=$(sed -n 's/^ended //p' "$work/game.report" 2>/dev/null)
  else
    ended=0
    wait "$game_pid" || ended=$?
    ended="with status $ended"
  fi
  fail "the game ended at start${ended:+ $ended}: $(cat "$work/game.err")"
}

# ---------------------------------------------------------------- its window and first frame

# Waits at most SECONDS (by default WINDOW_S) for the window of the game
# started as game_pid: named with the game's title, shown, and 800 pixels
# wide as the game's drawing area is (under Wine, its message boxes bear the
# same title and are narrower); sets wid.
find_game_window() {
  local seconds=${1:-$WINDOW_S}
  wid=""
  wait_until "$seconds" "a window shown with the title \"$GAME_TITLE\"" game_window_shown
}
game_window_shown() {
  need_helper "$read_window" read_window VASTERON_READ_WINDOW
  game_still_starting
  local w
  wid=""
  for w in $(xdotool search --onlyvisible --name "$(title_pattern)" 2>/dev/null); do
    "$read_window" "$w" size 800 600 >/dev/null 2>&1 && { wid=$w; return 0; }
  done
  return 1
}

# Whether the game's window shows a frame. It stays black until the first,
# and the game reads no key before it: a key held and let go meanwhile is
# never seen. The cockpit along the bottom is in every frame. The picture
# of the window is judged by picture_check: its verdict is the caller's own.
first_frame_shown() {
  need_helper "$picture_check" picture_check VASTERON_PICTURE_CHECK
  import -display "$DISPLAY" -window "$wid" png:"$work/first_frame.png" 2>/dev/null || return 1
  local lit=0
  "$picture_check" lit "$work/first_frame.png" 0,480,800,120 >/dev/null 2>"$work/first_frame.err" || lit=$?
  [ "$lit" != 2 ] || fail "the picture of the game's window cannot be judged: $(cat "$work/first_frame.err")"
  [ "$lit" = 0 ]
}

# Waits at most FIRST_FRAME_S for the first frame in the window wid.
await_first_frame() {
  wait_until "$FIRST_FRAME_S" "the game's first frame, its cockpit lit" game_frame_shown
}
game_frame_shown() {
  game_still_starting
  first_frame_shown
}

# Waits for the game's window, shown (within SECONDS, by default WINDOW_S),
# focused and showing the first frame; sets wid.
focus_game_window() {
  find_game_window "${1:-$WINDOW_S}"
  xdotool windowfocus "$wid" 2>/dev/null || true
  wait_until "$FOCUS_S" "the game's window to take the focus" game_window_focused
  await_first_frame
}
game_window_focused() {
  game_still_starting
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]
}

# ---------------------------------------------------------------- keys, pictures and the end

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
# frame under valgrind or Wine on a busy machine can take longer than any
# fixed hold.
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
  wait_until --since "$since" 1 "the game to end after $what" game_ended
  took=$(( $(now_ms) - since ))
  ended_pid=$game_pid
  wait_for_game
}
