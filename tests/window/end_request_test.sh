#!/usr/bin/env bash
# The other ways the game can be ended, TRIES times each, flying when asked:
#   TERM, INT, HUP  a signal (a log-out, Ctrl+C, a closed terminal): the game
#                   ends within a second by that same signal, having said
#                   nothing, neither aborting, nor hanging, nor exiting with
#                   the status a shell would show for the signal;
#   start_up        a SIGTERM at moments swept through the start-up, from the
#                   process's start to its first frame: each time the game
#                   ends by SIGTERM, never an abort, a crash or a message;
#   message_box     a SIGTERM while the message box of a failed start waits
#                   for the player: the game ends by it within a second;
#   nohup           started under nohup, with SIGHUP ignored: the SIGHUP of
#                   its terminal closing leaves it playing, and Escape still
#                   ends it with 0. A signal ignored at the start stays ignored;
#   close           its window's close button, as openbox sends it (Alt+F4):
#                   it ends within a second with status 0, as after Escape;
#   destroy         its window destroyed under it: one line on standard error
#                   and status -1 (255), not Xlib's dump.
# The game is started as a desktop starts it, with every signal at its
# default action (desktop_start.cpp). After each end the shared memory the
# library made for the screen, which the system keeps after a process that
# never released it, is gone.
# usage: end_request_test.sh TERM|INT|HUP|start_up|message_box|nohup|close|destroy TRIES BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
mode=$1 tries=$2 binary=$3 data=$4

want_err=""
case "$mode" in
  TERM|INT|HUP) want_status="signal $mode" ;;
  start_up|message_box) want_status="signal TERM" ;;
  nohup|close) want_status=0 ;;
  destroy) want_status=255 want_err="Vasteron ends: its window was destroyed" ;;
  *) fail "unknown mode $mode" ;;
esac

start_x 24
start_openbox
slowest=0
# The shared memory segments there are (their ids), and those a process made.
segments() { awk 'NR > 1 { print $2 }' /proc/sysvipc/shm | sort; }
segments_made_by() { awk -v pid="$1" 'NR > 1 && $5 == pid { print $2 }' /proc/sysvipc/shm | sort; }

# The message box of a failed start: a data file missing, and xmessage,
# which the library runs for the box, on the PATH. The box outlives the
# game: it is closed after each try, as X closes a client's windows.
# What the game said is the failed start's, which missing_file_test.sh judges.
# The screen's shared memory is not judged there: the window stands while
# the box waits, and a signal's default action ends the game without the
# library's shutdown, which alone lets go of it.
said_judged=yes
if [ "$mode" = message_box ]; then
  command -v xmessage >/dev/null || fail "xmessage, which shows the library's message box, is not installed"
  cp -r "$data" "$work/data"
  rm "$work/data/Star_Types.bmp"
  data=$work/data
  said_judged=no
fi
message_boxes() { xdotool search --class '^Xmessage$' 2>/dev/null || true; }
no_message_box() { [ -z "$(message_boxes)" ]; }
close_message_boxes() {
  local box
  for box in $(message_boxes); do xdotool windowkill "$box" 2>/dev/null || true; done
  wait_until 10 "the message box to close" no_message_box
}
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
message_box_shown() {
  game_ended && fail "the game ended before its message box was shown: $(cat "$work/game.err")"
  [ -n "$(xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null)" ]
}

# The start-up's length, from the process's start to its first frame, over
# which the signals are swept.
if [ "$mode" = start_up ]; then
  started=$(now_ms)
  start_game "$data" "$binary"
  start_up_ms=$(( $(now_ms) - started ))
  quit_game
  [ "$status" = 0 ] || fail "Escape ended the game with $status"
fi

for try in $(seq "$tries"); do
  # Process ids come round again: one left by an earlier process of the same id is not the game's.
  segments >"$work/segments_before"
  case "$mode" in
    start_up)
      # From the process's start to a little past the first frame, closest
      # together at first, where the library starts within a few
      # milliseconds: the try's share of the way, squared.
      at_us=$(( (try - 1) * (try - 1) * start_up_ms * 1250 / (tries * tries) ))
      since=$(now_ms)
      launch_game --signal TERM "$at_us" "$data" "$binary"
      ended_pid=$game_pid
      wait_for_game 10 "the game to end after a SIGTERM $at_us us into its start-up (try $try)"
      took=$(( $(now_ms) - since ))
      ;;
    message_box)
      launch_game "$data" "$binary"
      wait_until 20 "the message box of a failed start (try $try)" message_box_shown
      since=$(now_ms)
      kill -TERM "$game_pid"
      ended_within_a_second "$since" "a SIGTERM while the message box waited (try $try)"
      close_message_boxes
      ;;
    nohup)
      launch_game "$data" nohup "$binary"
      focus_game_window
      hold Up 0.2
      kill -HUP "$game_pid"
      sleep 1
      game_ended && fail "try $try: started under nohup, the game ended by a SIGHUP: $(cat "$work/game.report")"
      since=$(now_ms) ended_pid=$game_pid
      quit_game
      took=$(( $(now_ms) - since ))
      ;;
    *)
      start_game "$data" "$binary"
      hold Up 0.2   # flying, so the game is busy drawing when the end comes
      if [ "$mode" = close ]; then
        xdotool windowactivate "$wid"
        wait_until 10 "openbox to make the game's window the active one (try $try)" window_active
      fi
      since=$(now_ms)
      case "$mode" in
        close) xdotool key alt+F4 ;;
        destroy) xdotool windowclose "$wid" ;;
        *) kill -s "$mode" "$game_pid" ;;
      esac
      ended_within_a_second "$since" "$mode (try $try)"
      ;;
  esac
  kept=$(segments_made_by "$ended_pid" | comm -23 - "$work/segments_before")
  [ "$status" = "$want_status" ] || fail "try $try: the game ended with $status, not $want_status: $(cat "$work/game.err")"
  if [ "$said_judged" = no ]; then
    :
  elif [ -n "$want_err" ]; then
    holds_line "$work/game.err" "$want_err" ||
      fail "try $try: standard error was not the one line \"$want_err\": $(od -c "$work/game.err" | head -5)"
  else
    [ ! -s "$work/game.err" ] || fail "try $try: the game said: $(cat "$work/game.err")"
  fi
  [ -z "$kept" ] || [ "$mode" = message_box ] || fail "try $try: the game's shared memory was kept (segment $kept)"
  [ "$took" -gt "$slowest" ] && slowest=$took
done
echo "PASS: $tries tries ($mode), each ended with $want_status; slowest ${slowest} ms"
