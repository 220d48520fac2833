#!/usr/bin/env bash
# The Windows game under Wine lets go of keys whose release it never heard
# of, as after a UAC prompt, Ctrl+Alt+Del or Win+L, where the key messages go
# to the secure desktop. Told five times, 200 ms apart, that Up went down
# with no key held, the ship speeds up for two frames at most each time
# (0.125 a frame): its velocity reads more than 0, as the game heard of the
# key, and at most 1.25. Then, with Ctrl and Alt let go where the game never
# heard of it, Escape told to it ends the game with 0 within a few seconds,
# not taken for the system's Ctrl+Escape.
# usage: lost_keys_test.sh ZIP WINEPREFIX READ_DEBUG_TEXT GRAB_TWICE
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 read_debug_text=$3 grab_twice=$4
need_windows_helper post_key
need_windows_helper stale_modifiers

# Five presses heard, each let go within two frames: 5 x 2 x 0.125.
MOST_VELOCITY=1.25

start_x 24
start_wine "$prefix"
unzip_game "$zip"
start_windows_game "$game_dir"
velocity_shown() { game_still_starting; velocity=$(shown_number 2); [ -n "$velocity" ]; }
wait_until 10 "the velocity to show in the window's corner" velocity_shown
[ "$velocity" = 0.000000 ] || fail "at the start the velocity reads $velocity"

run_windows_helper post_key "$GAME_TITLE" up 5 200 >/dev/null
sleep 0.5
wait_until 10 "the velocity to show after Up was told" velocity_shown
awk -v v="$velocity" -v most="$MOST_VELOCITY" 'BEGIN { exit !(v > 0 && v <= most) }' ||
  fail "told five times of Up going down with no key held, the velocity reads $velocity, not more than 0 and at most $MOST_VELOCITY"
echo "Up told five times with no key held: velocity $velocity"

# stale_modifiers.exe's own window takes the keyboard; Ctrl and Alt are held
# and let go there, then Escape, each once the helper has seen the last.
timeout -k 5 40 "$WINE" "$helper_dir/stale_modifiers.exe" "$GAME_TITLE" >"$work/stale.out" 2>"$work/stale.err" &
stale_pid=$!
helper_said() {
  kill -0 "$stale_pid" 2>/dev/null || grep -qx "$1" <(tr -d '\r' <"$work/stale.out") ||
    fail "stale_modifiers.exe ended before it said \"$1\": $(tr -d '\r' <"$work/stale.err")"
  grep -qx "$1" <(tr -d '\r' <"$work/stale.out")
}
wait_until "$FOREGROUND_S" "stale_modifiers.exe's window to take the keyboard" helper_said ready
helper_focused() {
  local own
  own=$(xdotool search --onlyvisible --name '^stale modifiers$' 2>/dev/null | head -n1)
  [ -n "$own" ] || return 1
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$own" ] && return 0
  xdotool windowactivate "$own" 2>/dev/null || true
  return 1
}
wait_until "$FOREGROUND_S" "the X server's focus on stale_modifiers.exe's window" helper_focused
xdotool keydown ctrl alt
wait_until 10 "stale_modifiers.exe to see Ctrl and Alt down" helper_said "ctrl and alt down"
sleep 0.3
xdotool keyup alt ctrl
xdotool keydown Escape
wait_until 10 "stale_modifiers.exe to see Ctrl and Alt up and Escape down" helper_said "ctrl and alt up, escape down"
sleep 0.3
xdotool keyup Escape
wait_until 10 "stale_modifiers.exe to end" process_gone "$stale_pid"
wait "$stale_pid" || fail "stale_modifiers.exe failed: $(tr -d '\r' <"$work/stale.err")"
wait_for_game 5 "Escape, told once Ctrl and Alt were let go unseen, to end the game"
[ "$status" = 0 ] || fail "Escape told after Ctrl and Alt were let go unseen ended the game with $status"
echo "PASS: Up told with no key held let go within two frames each time (velocity $velocity); Escape after Ctrl and Alt let go unseen ends the game with 0"
