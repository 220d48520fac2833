# Shared by the tests of the tarball for any Linux desktop: the window tests'
# X session (tests/support/x_session.sh) and helpers, the tarball unpacked where a player might
# unpack it, and the game started through its launcher from another folder.
# Each test sources this, calls unpack_tarball TARBALL, then start_x DEPTH
# and start_launcher.
#
# With VASTERON_SYSTEM_ROOT set to a root of another system (the four-release
# trial sets it), the X server and the game run in that root, which shares
# this machine's /tmp, where the tarball is unpacked; the tests' own tools
# (xdotool, import, the frame comparison) run here.
source "$(dirname "${BASH_SOURCE[0]}")/../window/lib.sh"

system_root=${VASTERON_SYSTEM_ROOT:-}
if [ -n "$system_root" ]; then
  # The session's start_x starts the Xvfb it finds first on PATH.
  mkdir "$work/system"
  printf '#!/bin/sh\nexec chroot "%s" /usr/bin/Xvfb "$@"\n' "$system_root" >"$work/system/Xvfb"
  chmod +x "$work/system/Xvfb"
  PATH=$work/system:$PATH
fi

# Runs a command in the current folder, on the system under test: this
# machine, or the root given, in a clean environment but for the display.
in_system() {
  if [ -z "$system_root" ]; then
    "$@"
  else
    /usr/sbin/chroot "$system_root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 ${DISPLAY:+DISPLAY=$DISPLAY} \
      /bin/sh -c 'cd "$1" && shift && exec "$@"' sh "$PWD" "$@"
  fi
}

# Unpacks the tarball in a folder whose name has spaces and letters beyond
# ASCII; sets unpacked, the folder holding the launcher.
unpack_tarball() {
  local tarball=$1
  mkdir "$work/Spiele für Åsa – Vasteron"
  tar -xzf "$tarball" -C "$work/Spiele für Åsa – Vasteron"
  unpacked=$(echo "$work/Spiele für Åsa – Vasteron"/vasteron-*-linux-x64)
  [ -x "$unpacked/vasteron" ] || fail "no launcher in $tarball"
}

# Starts the game through the launcher from a folder of its own, as a
# player's shell or desktop would; sets game_pid. With "window", also waits
# for its window and first frame and sets wid.
start_launcher() {
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && in_system "$unpacked/vasteron") >"$work/game.out" 2>"$work/game.err" &
  game_pid=$!
  [ "${1:-}" != window ] || focus_game_window
}
