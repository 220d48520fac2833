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
prefix_lock=""
# The Wine that runs the game: the 64-bit loader and server programs that the
# installed Wine package put in a wine folder of the library folders. Debian
# 12 and 13 call them wine64 and wineserver64 in /usr/lib/wine; Wine 10 in
# unstable calls them wine and wineserver in /usr/lib/x86_64-linux-gnu/wine.
# They are looked for, not assumed, so that a new layout needs no change here;
# the 32-bit ones of a 32-bit Wine and the wrapper scripts beside them are
# passed over, as not 64-bit programs.
is_64_bit_program() {   # FILE: an executable ELF file of 64-bit class
  local magic
  [ -f "$1" ] && [ -x "$1" ] || return 1
  LC_ALL=C IFS= read -r -d '' -n 5 magic <"$1" || true
  [ "$magic" = $'\x7fELF\x02' ]
}
find_wine() {
  local file
  WINE="" WINESERVER=""
  for file in /usr/lib/wine/* /usr/lib/*/wine/*; do
    case ${file##*/} in
      wine | wine64) [ -z "$WINE" ] && is_64_bit_program "$file" && WINE=$file ;;
      wineserver | wineserver64) [ -z "$WINESERVER" ] && is_64_bit_program "$file" && WINESERVER=$file ;;
    esac
  done
  [ -n "$WINE" ] && [ -n "$WINESERVER" ] ||
    fail "no 64-bit Wine loader and server in a wine folder of /usr/lib (loader '$WINE', server '$WINESERVER'): scripts/deps.sh windows installs Wine"
}
find_wine
windows_helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# How long the waits of Wine's game may take, in seconds: Wine's first start
# of a program on a busy machine takes a few seconds, and every wait ends
# the test well within half a minute.
FIRST_FRAME_S=20
FOREGROUND_S=10
GAME_END_S=20
# A run that finds the prefix in another's hands (a second ctest, the
# series, scripts/windows_cpu.sh) waits for its turn at most this long:
# the longest Windows test, whole.
PREFIX_WAIT_S=300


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
  if [ -n "$prefix_lock" ]; then
    exec {prefix_lock}>&-
    prefix_lock=""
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
# seconds for one at exit), configured by OPENBOX_RC when given, and a
# wineserver of its own for the prefix, which serves every Wine process of
# this test, on this X server alone.
start_wine() {
  local openbox_rc=${2:-}
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
  # Wine reads the names of this machine's files in the locale's encoding:
  # UTF-8, as a desktop's is, so that a folder's letters reach the game.
  export LC_ALL=C.UTF-8
  [ -e "$WINEPREFIX/system.reg" ] || fail "the Wine prefix $WINEPREFIX was not made"
  # One run at a time in a prefix. A second wineserver for it ends at once,
  # and that run's programs join the first run's server, in the same Windows
  # desktop whatever X server each shows on: the session's end told to the
  # game's title, or the server's end at cleanup, would end the other run's
  # game ("the game ended at start with status 0"). The lock is let go in
  # stop_wine.
  exec {prefix_lock}>"$WINEPREFIX/vasteron-tests.lock"
  flock -w "$PREFIX_WAIT_S" "$prefix_lock" ||
    fail "waited $PREFIX_WAIT_S s for the Wine prefix $WINEPREFIX, which another run of the Windows tests holds"
  start_openbox "$openbox_rc"
  "$WINESERVER" -f -p >"$work/wineserver.log" 2>&1 &
  wineserver_pid=$!
  # Taking connections before any program of the prefix starts, which would
  # otherwise start a server of its own.
  wait_until 10 "the test's own wineserver to take connections" own_wineserver_ready
  # The first program of a server starts Wine's own services; the game's
  # start is timed from after them.
  timeout -k 5 60 "$WINE" cmd.exe /c exit 0 >/dev/null 2>&1 || fail "Wine does not start in $WINEPREFIX"
}
# The server works in a folder of its own, where it makes its socket.
own_wineserver_ready() {
  if ! kill -0 "$wineserver_pid" 2>/dev/null; then
    # Not ours to end: whatever the other server serves is left alone.
    wineserver_pid=""
    fail "the test's own wineserver ended at start: another program's wineserver already serves $WINEPREFIX"
  fi
  [ -S "/proc/$wineserver_pid/cwd/socket" ]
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

# Windows's name for a file or folder of this machine under Wine: drive Z: is
# the root.
windows_name() {
  echo "Z:$1" | tr / '\\'
}

# This machine's name for a file or folder that Windows names NAME under
# Wine: the drive's letter as the prefix's dosdevices folder maps it.
unix_name() {
  local name=$1 drive
  drive=$(printf '%s' "${name:0:1}" | tr '[:upper:]' '[:lower:]')
  printf '%s\n' "$WINEPREFIX/dosdevices/$drive:$(printf '%s' "${name:2}" | tr '\\' /)"
}

# Shows a Wine virtual desktop named NAME of WIDTHxHEIGHT, as a screen of
# that size, or a larger one at a display scale, shows a program that does
# not know the scale; run_in_desktop runs programs in it. Sets desktop_wid,
# its window on the X server.
start_wine_desktop() {
  local name=$1 size=$2
  "$WINE" explorer /desktop="$name,$size" >/dev/null 2>&1 &
  desktop_name=$name
  wait_until "$WINDOW_S" "the Wine desktop $name shown" wine_desktop_shown
}
wine_desktop_shown() {
  desktop_wid=$(xdotool search --onlyvisible --name "^$desktop_name - Wine desktop\$" 2>/dev/null | head -n1)
  [ -n "$desktop_wid" ]
}

# Runs the Windows program PROGRAM (a path of this machine) with ARGS in the
# Wine desktop start_wine_desktop showed, through the helper in_desktop,
# with this shell's standard output, error and current folder.
run_in_desktop() {
  local program=$1
  shift
  need_windows_helper in_desktop
  "$WINE" "$helper_dir/in_desktop.exe" "$desktop_name" "$(windows_name "$program")" "$@"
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
  # Asked in $(...) below, where a failure would end only that subshell.
  need_windows_helper foreground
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

# The number on debug line LINE (1 frames, 2 velocity, 3 x, 4 y) as the
# game's window shows it now: its corner grabbed by the test's grab_twice
# and read by its read_debug_text. Fails the reading, not the test, when
# none is read.
shown_number() {
  local x y
  read -r x y < <(awk -F'[x+]' '{ print $3, $4 }' <<<"$(client_area)")
  "$grab_twice" "$work/corner.bmp" "$work/unused.bmp" 0 "$x" "$y" >/dev/null &&
    "$read_debug_text" "$work/corner.bmp" "$game_dir/info_font_1.pcx" "$1"
}

# Whether the game's window shows, pixel for pixel, the frame the Linux game
# draws headless after KEYS, as frame_match names them: at 32 bits, as the
# game draws on a 24-bit X screen. The caller names frame_match and the
# Linux game's data folder in frame_match and data.
shows_view() {
  shot "$work/view.png"
  convert "$work/view.png" -crop "$(client_area)" +repage BMP3:"$work/view.bmp"
  "$frame_match" "$work/view.bmp" "$data" "$1" 32 >/dev/null 2>&1
}

# The window's drawing area as seen on the root: "WIDTHxHEIGHT+X+Y".
client_area() {
  need_helper "$read_window" read_window VASTERON_READ_WINDOW
  "$read_window" "$wid" area || fail "the game's window cannot be read"
}
