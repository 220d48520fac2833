# What the window tests share beyond the X session (tests/support/x_session.sh,
# sourced here, which the Windows tests, the tarball's tests and the
# fresh-machine trial reach through this file): the game's data files, the
# icon sizes a desktop asks for, and a check of a file's one line.
# Each test sources this, calls start_x DEPTH, then start_game DATA_DIR BINARY.

source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# The game's data files, the font's first: every name in double quotes in
# the one list of them, which the loader and the build read too.
data_files() {
  grep -o '"[^"]*"' "$x_session_root/src/artwork/data_files.h" | tr -d '"'
}

# The sizes of the desktop icons an install must carry, in pixels, as the
# desktop's icon theme asks for them (written here, not read from the painter).
ICON_SIZES="16 32 48 64 128 256"

# The keys by their labels on a French keyboard (AZERTY), which the caller
# has given the X server with setxkbmap fr before the game started: the key
# labelled A lies where a US keyboard has Q, and the one labelled Q where it
# has A. xdotool presses each by its label. VIEW_IS KEYS is the caller's
# check that the window shows the frame the game composes headless after
# KEYS, as frame_match names them: S puts the scanner labels on, A takes them
# off, and Q, after S again, does nothing. Each view is looked at for at
# most SECONDS, the time a screenshot takes on a busy machine.
keys_follow_labels() {
  local view_is=$1 seconds=3
  hold s 0.2
  wait_until "$seconds" "the key labelled S to put the scanner labels on" "$view_is" s
  hold a 0.2
  wait_until "$seconds" "the key labelled A, where a US keyboard has Q, to take the scanner labels off" "$view_is" sa
  hold s 0.2
  wait_until "$seconds" "the key labelled S to put the scanner labels on again" "$view_is" s
  hold q 0.3
  sleep 0.3
  "$view_is" s || fail "the key labelled Q, where a US keyboard has A, took the scanner labels off"
}

# Whether a file holds exactly the given line, newline and all: the shell's
# $(...) would drop a missing or doubled newline.
holds_line() {
  printf '%s\n' "$2" | cmp -s - "$1"
}
