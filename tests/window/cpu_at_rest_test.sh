#!/usr/bin/env bash
# At rest the game sleeps until each retrace is due: over a few seconds of
# the flight view at rest, all its threads together take at most a fifth of
# one core. A wait that spun on the clock instead would show the same frames
# and burn a whole core doing it.
# usage: cpu_at_rest_test.sh BINARY DATA_DIR
source "$(dirname "$0")/lib.sh"
binary=$1 data=$2
seconds=3
most_percent=20

# The processor time the game's process has taken, all its threads, in the
# system's clock ticks: utime and stime, the 14th and 15th fields of its
# stat, counted after the name in brackets, which may hold spaces.
ticks_taken() {
  local stat
  stat=$(cat "/proc/$game_pid/stat")
  read -r -a fields <<<"${stat##*) }"
  echo $(( fields[11] + fields[12] ))
}

start_x 24
start_game "$data" "$binary"
sleep 1   # past the first frames, which send the whole window
before=$(ticks_taken) since=$(now_ms)
sleep "$seconds"
after=$(ticks_taken) took=$(( $(now_ms) - since ))
percent=$(( (after - before) * 100000 / $(getconf CLK_TCK) / took ))
game_ended && fail "the game ended at rest: $(cat "$work/game.err")"
quit_game
[ "$status" = 0 ] || fail "Escape ended the game with $status"
[ "$percent" -le "$most_percent" ] ||
  fail "at rest the game took ${percent} % of a core over $took ms, more than $most_percent %"
echo "PASS: at rest the game took ${percent} % of a core over $took ms"
