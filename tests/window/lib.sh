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

# Whether a file holds exactly the given line, newline and all: the shell's
# $(...) would drop a missing or doubled newline.
holds_line() {
  printf '%s\n' "$2" | cmp -s - "$1"
}
