#!/usr/bin/env bash
# Each of the game's keys, held as the very first key of a fresh start of the
# Windows game under Wine, acts while it is held, as on Linux. Keys whose
# effect at rest would not show are held with a second key whose effect
# they undo: Space stops the ship that Up would speed up, A keeps off the
# labels that S would put on, and with 1 held the view comes back from the
# far map once 3 is let go. C held leaves the whole picture still, its count
# 0 in every frame: the count must read 0 within half a second, before the X
# server's key repeat (after 660 ms) brings the window anything new.
# usage: first_key_test.sh ZIP WINEPREFIX LINUX_DATA_DIR FRAME_MATCH READ_DEBUG_TEXT GRAB_TWICE
source "$(dirname "$0")/lib.sh"
zip=$1 prefix=$2 data=$3 frame_match=$4 read_debug_text=$5 grab_twice=$6

# How long a key's effect may take to show, in ms: a few frames, and the
# grab of the window.
SHOWN_WITHIN_MS=500
# A view held by keys, compared whole, takes a screenshot of a second or so
# on a busy machine.
VIEW_SHOWN_WITHIN_MS=3000

start_x 24
start_wine "$prefix"
unzip_game "$zip"


# The ship's box of the window, to tell its heading by.
ship_box() {
  import -display "$DISPLAY" -window "$wid" -crop 60x60+370+245 +repage rgb:- 2>/dev/null | md5sum
}

# Runs CHECK... until it succeeds within MS milliseconds of SINCE, or fails
# the test naming WHAT the key should have done.
shown_within() {
  local ms=$1 since=$2 what=$3
  shift 3
  until "$@"; do
    game_still_starting
    [ $(( $(now_ms) - since )) -lt "$ms" ] || fail "$what: not shown within $ms ms of the key going down"
    sleep 0.02
  done
}

velocity_is_positive() { awk -v v="$(shown_number 2)" 'BEGIN { exit !(v > 0) }'; }
velocity_is_negative() { awk -v v="$(shown_number 2)" 'BEGIN { exit !(v < 0) }'; }
count_is_zero() { [ "$(shown_number 1)" = 0 ]; }
ship_turned() { [ "$(ship_box)" != "$ship_at_start" ]; }

# Holds KEY as the first key of a fresh start and checks it acts.
first_key() {
  local key=$1 since
  start_windows_game "$game_dir"
  activate_windows_game
  ship_at_start=$(ship_box)
  xdotool keydown "$key"
  since=$(now_ms)
  case "$key" in
    Up) shown_within "$SHOWN_WITHIN_MS" "$since" "Up speeding the ship up" velocity_is_positive ;;
    Down) shown_within "$SHOWN_WITHIN_MS" "$since" "Down slowing the ship below 0" velocity_is_negative ;;
    Left|Right) shown_within "$SHOWN_WITHIN_MS" "$since" "$key turning the ship" ship_turned ;;
    c) shown_within "$SHOWN_WITHIN_MS" "$since" "C setting the frame count to 0" count_is_zero ;;
    s) shown_within "$VIEW_SHOWN_WITHIN_MS" "$since" "S putting the scanner labels on" shows_view s ;;
    2) shown_within "$VIEW_SHOWN_WITHIN_MS" "$since" "2 showing the near map" shows_view 2 ;;
    3) shown_within "$VIEW_SHOWN_WITHIN_MS" "$since" "3 showing the far map" shows_view 3 ;;
    space)
      sleep 0.2
      xdotool keydown Up
      sleep 0.5
      [ "$(shown_number 2)" = 0.000000 ] || fail "Space held: Up sped the ship up to $(shown_number 2)"
      xdotool keyup Up ;;
    a)
      sleep 0.2
      xdotool keydown s
      sleep 0.5
      shows_view 1 || fail "A held: S put the scanner labels on"
      xdotool keyup s ;;
    1)
      sleep 0.2
      xdotool keydown 3
      shown_within "$VIEW_SHOWN_WITHIN_MS" "$(now_ms)" "1 and 3 held: the far map" shows_view 3
      xdotool keyup 3
      shown_within "$VIEW_SHOWN_WITHIN_MS" "$(now_ms)" "1 held, 3 let go: the flight view again" shows_view 1 ;;
    Escape)
      wait_for_game "$GAME_END_S" "Escape, the first key, ending the game"
      xdotool keyup Escape
      [ "$status" = 0 ] || fail "Escape as the first key ended the game with $status"
      return ;;
  esac
  xdotool keyup "$key"
  quit_game
  [ "$status" = 0 ] || fail "after $key, Escape ended the game with $status: $(cat "$work/game.err")"
}

keys="Up Down space Left Right c s a 1 2 3 Escape"
for key in $keys; do
  first_key "$key"
  echo "$key acts as the first key"
done
echo "PASS: every key acts while held as the first key of a fresh start: $keys"
