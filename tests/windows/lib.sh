# Shared by the Windows tests: the X session of the window tests
# (tests/support/x_session.sh), with openbox managing it, and the Windows
# game under Wine in it. Each test sources this, calls start_x DEPTH,
# start_wine PREFIX, unzip_game ZIP, then start_windows_game "$game_dir", and
# activate_windows_game before it holds keys; quit_game ends the game with
# Escape. Every Wine process is ended when the test ends: the game by its
# process id, then the rest of the prefix by its own wineserver. Every wait
# goes through wait_until; a missing game window or first frame fails a test
# within half a minute. The game's message boxes bear its window's title.
source "$(dirname "${BASH_SOURCE[0]}")/../window/lib.sh"

wineserver_pid=""
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
windows_helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# How long the waits of Wine's game may take, in seconds: Wine's first start
# of a program on a busy machine takes a few seconds, and every wait ends
# the test well within half a minute.
FIRST_FRAME_S=20
FOREGROUND_S=10
GAME_END_S=20

# The Windows programs the tests run beside the game, cross-built with them:
# the build's tests/ folder, as ctest gives it in VASTERON_WINDOWS_HELPERS.
helper_dir=${VASTERON_WINDOWS_HELPERS:-}

stop_wine() {
  if [ -n "$wineserver_pid" ]; then
    # Ends every process of the prefix, then the server itself.
    timeout 20 "$WINESERVER" -k 2>/dev/null || true
    timeout 20 tail --pid="$wineserver_pid" -f /dev/null || kill -9 "$wineserver_pid" 2>/dev/null || true
    wait "$wineserver_pid" 2>/dev/null || true
    wineserver_pid=""
  fi
}
# Once the game is ended, before openbox and the X server are.
at_session_end stop_wine

# Fails unless the Windows helper NAME was built beside the tests.
need_windows_helper() {
  [ -n "$helper_dir" ] && [ -e "$helper_dir/$1.exe" ] ||
    fail "no $1.exe: VASTERON_WINDOWS_HELPERS must name the test build's tests/ folder"
}

# Starts openbox, as on a desktop (without a window manager Wine waits two
# seconds for one at exit), and a wineserver of its own for the prefix, which serves
# every Wine process of this test, on this X server alone.
start_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
  # Wine reads the names of this machine's files in the locale's encoding:
  # UTF-8, as a desktop's is, so that a folder's letters reach the game.
  export LC_ALL=C.UTF-8
  [ -e "$WINEPREFIX/system.reg" ] || fail "the Wine prefix $WINEPREFIX was not made"
  start_openbox
  "$WINESERVER" -f -p >"$work/wineserver.log" 2>&1 &
  wineserver_pid=$!
  # The first program of a server starts Wine's own services; the game's
  # start is timed from after them.
  timeout -k 5 60 "$WINE" cmd.exe /c exit 0 >/dev/null 2>&1 || fail "Wine does not start in $WINEPREFIX"
}

# Runs the Windows helper NAME with ARGS under Wine, its output on standard
# output without Windows's line ends; fails with what the helper said when it
# fails. Each helper bounds its own waits, well within this one's 40 s.
run_windows_helper() {
  local name=$1
  shift
  need_windows_helper "$name"
  timeout -k 5 40 "$WINE" "$helper_dir/$name.exe" "$@" 2>"$work/$name.err" | tr -d '\r'
  [ "${PIPESTATUS[0]}" = 0 ] || fail "$name.exe $*: $(tr -d '\r' <"$work/$name.err")"
}

# Unzips the player's zip into the test's folder; sets game_dir, the folder
# holding vasteron.exe and its data.
unzip_game() {
  unzip -q "$1" -d "$work/unzipped"
  game_dir=$(echo "$work"/unzipped/vasteron-*-windows-x64)
  [ -x "$game_dir/vasteron.exe" ] || fail "no vasteron.exe in $1"
}

# Starts the game in GAME_DIR, as a double-click does, and waits for its
# window and its first frame, which it draws whatever window is the active
# one; sets game_pid and wid. The game's standard error goes to $work/game.err.
start_windows_game() {
  local dir=$1
  (cd "$dir" && exec timeout -k 5 120 "$WINE" ./vasteron.exe) >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  find_game_window
  await_first_frame
}

# The title of the window Windows counts as the foreground one: keys go to it.
windows_foreground() {
  run_windows_helper foreground
}

# Makes the game's window the one keys go to, as a player does: a click on
# it. Under Wine 10, openbox's activation of a window it already counts as
# active does not give it the foreground of Windows, and a click does; the
# click is repeated until Windows names the game's window as its
# foreground window. The game reads no mouse, and its pointer is the
# system's, so the click leaves no mark in the frame.
activate_windows_game() {
  read -r click_x click_y < <(awk -F'[x+]' '{ print $3 + 790, $4 + 590 }' <<<"$(client_area)")
  wait_until "$FOREGROUND_S" "Windows to make the game's window its foreground window after clicks on it" \
    clicked_to_foreground
}
# Whether Windows names the game's window as its foreground window; if not,
# notes the one it names and clicks on the game's for the next look.
clicked_to_foreground() {
  game_still_starting
  local foreground
  foreground=$(windows_foreground)
  [ "$foreground" != "$GAME_TITLE" ] || return 0
  last_seen="the foreground window \"$foreground\""
  xdotool mousemove "$click_x" "$click_y" click 1 2>/dev/null || true
  sleep 0.2
  return 1
}

# Shows another program's window and makes it the active one, as a player
# switching to another program does; checks that Windows no longer counts the
# game's window as its foreground one. Sets other_pid.
activate_another_window() {
  xmessage -geometry 200x60+820+700 "another program" >/dev/null 2>&1 &
  other_pid=$!
  local other=""
  other_window_shown() { other=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n1); [ -n "$other" ]; }
  wait_until "$WINDOW_S" "another program's window (xmessage)" other_window_shown
  xdotool windowactivate "$other" 2>/dev/null || true
  game_in_background() { game_still_starting; [ "$(windows_foreground)" != "$GAME_TITLE" ]; }
  wait_until "$FOREGROUND_S" "Windows to take the foreground from the game's window" game_in_background
}

# The window's drawing area as seen on the root: "WIDTHxHEIGHT+X+Y".
client_area() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
                             /Width:/ {w = $2} /Height:/ {h = $2} END {printf "%dx%d+%d+%d", w, h, x, y}'
}
