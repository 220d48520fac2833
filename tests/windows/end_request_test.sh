#!/usr/bin/env bash
# The Windows game's other ends under Wine, TRIES times each, flying when the
# end comes:
#   close    its window's close button, as openbox sends it (Alt+F4), which
#            Wine hands the window as WM_CLOSE;
#   session  the session ending, as Windows tells each window at a log-off:
#            WM_QUERYENDSESSION, then WM_ENDSESSION, sent by END_SESSION_EXE.
# Either way it ends within a second with status 0, as after Escape, and says
# nothing.
# usage: end_request_test.sh close|session TRIES ZIP WINEPREFIX [END_SESSION_EXE]
source "$(dirname "$0")/lib.sh"
needs_proven_wine "the close button and the session's end"
mode=$1 tries=$2 zip=$3 prefix=$4 end_session=${5:-}
title="Vasteron 0.0.0.1a - [Engine Construction and Testing]"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

case "$mode" in
  close) ;;
  session) [ -e "$end_session" ] || fail "no helper to end the session: $end_session" ;;
  *) fail "unknown mode $mode" ;;
esac

start_x 24
start_wine "$prefix"
unzip_game "$zip"
slowest=0
for try in $(seq "$tries"); do
  start_windows_game "$game_dir"
  hold Up 0.2   # flying, so the game is busy drawing when the end comes
  since=$(now_ms)
  case "$mode" in
    close) timeout 5 xdotool windowactivate --sync "$wid"; xdotool key alt+F4 ;;
    session)
      timeout -k 5 20 "$WINE" "$end_session" "$title" >"$work/helper.err" 2>&1 \
        || fail "try $try: the session's end was not told: $(cat "$work/helper.err")" ;;
  esac
  # Within a second, or it counts as a hang.
  while kill -0 "$game_pid" 2>/dev/null && [ $(( $(now_ms) - since )) -lt 1000 ]; do
    sleep 0.02
  done
  kill -0 "$game_pid" 2>/dev/null && fail "try $try: $mode: the game still runs a second later"
  took=$(( $(now_ms) - since ))
  [ "$took" -gt "$slowest" ] && slowest=$took
  wait_for_windows_game
  [ "$status" = 0 ] || fail "try $try: $mode ended the game with status $status: $(cat "$work/game.err")"
  [ ! -s "$work/game.err" ] || fail "try $try: $mode: the game said: $(cat "$work/game.err")"
done
echo "PASS: $mode ended the game $tries times, with status 0 and nothing said, the slowest in $slowest ms"
