#!/usr/bin/env bash
# The Windows game's other ends under Wine, TRIES times each, flying when the
# end comes:
#   close    its window's close button, as openbox sends it (Alt+F4), which
#            Wine hands the window as WM_CLOSE;
#   alt_f4   Alt+F4 reaching the window itself, under an openbox with no key
#            bindings, as Windows hands it to the game: the library's
#            keyboard closes the window as its close button does;
#   session  the session ending, as Windows tells each window at a log-off:
#            WM_QUERYENDSESSION, then WM_ENDSESSION, sent by end_session.exe.
# Either way it ends within a second with status 0, as after Escape, and says
# nothing.
# usage: end_request_test.sh close|alt_f4|session TRIES ZIP WINEPREFIX
source "$(dirname "$0")/lib.sh"
mode=$1 tries=$2 zip=$3 prefix=$4
openbox_rc=""

case "$mode" in
  close) ;;
  alt_f4) openbox_rc=$windows_helpers/openbox_without_keys.xml ;;
  session) need_windows_helper end_session ;;
  *) fail "unknown mode $mode" ;;
esac

start_x 24
start_wine "$prefix" "$openbox_rc"
unzip_game "$zip"
slowest=0
for try in $(seq "$tries"); do
  start_windows_game "$game_dir"
  activate_windows_game
  hold Up 0.2   # flying, so the game is busy drawing when the end comes
  since=$(now_ms)
  case "$mode" in
    # Held as a player holds them, longer than a frame: a tap of no time at
    # all, under load, could reach the window's keyboard with Alt already
    # let go, as F4 alone (1 in 10 or so on two busy cores).
    close | alt_f4) xdotool keydown alt keydown F4; sleep 0.1; xdotool keyup F4 keyup alt ;;
    session) run_windows_helper end_session "$GAME_TITLE" >/dev/null ;;
  esac
  # Within a second, or it counts as a hang.
  ended_within_a_second "$since" "$mode (try $try)"
  [ "$took" -gt "$slowest" ] && slowest=$took
  [ "$status" = 0 ] || fail "try $try: $mode ended the game with status $status: $(cat "$work/game.err")"
  [ ! -s "$work/game.err" ] || fail "try $try: $mode: the game said: $(cat "$work/game.err")"
  echo "try $try: $mode ended the game in $took ms"
done
echo "PASS: $mode ended the game $tries times, with status 0 and nothing said, the slowest in $slowest ms"
