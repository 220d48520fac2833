#!/usr/bin/env bash
# The tarball for any Linux desktop, tried on four generations of the C
# library: fresh minimal roots of Debian 11, 12, 13 and testing (bullseye,
# bookworm, trixie, forky; C library 2.31, 2.36, 2.41 and newer), each made
# with debootstrap from the archive this machine's apt uses, holding only the
# X client libraries and an X server, never the graphics library's package.
# In each, the tarball's tests: the libraries its loader finds, the game
# unpacked in a folder with spaces and letters beyond ASCII and started
# through its launcher from another folder, at 16 and 24 bits, every view
# pixel for pixel the frame drawn headless here, Escape ending it with 0, and
# a missing data file named with its folder, status 255. Run by hand, as root
# (it starts itself again through sudo); ends with one verdict line a release.
#   scripts/linux_trial.sh [11 12 13 testing]
#
# The X server and the game run in the root; the tests' own tools (xdotool,
# ImageMagick, the frame comparison) run here and reach the server through
# /tmp, which the root shares. Every mount lies in a private mount namespace
# that ends with the release's trial, and each root is removed from outside
# it, where none of its mounts is seen. Downloaded packages are kept under
# /var/cache/vasteron-linux/, so trials in a row fetch each package once;
# the roots are new each time. The whole output of a release's trial goes to
# build/linux/trial_<release>.log.
set -euo pipefail
# Read whole before it runs, so that editing this file meanwhile cannot
# change a trial under way.
{
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
source=$PWD
out=$source/build/linux
source scripts/debian_root.sh
tarball_name=vasteron-$(sed -n 's/^project(Vasteron VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)-linux-x64.tar.gz
# What a desktop has of X: the client libraries the game links, and an X server.
system_packages="libx11-6 libxext6 libxcursor1 libxpm4 libxxf86vm1 xvfb"

stamp() { date -u +%H:%M:%S; }
say() { echo "$(stamp) $*"; }

# A release's own part, inside its mount namespace: see the end of the file.
if [ "${1:-}" = --inside ]; then
  release=$2 root=$3 cache=$4 log=$5 frame_match=$6
  exec 3>&1 >>"$log" 2>&1
  note() { say "$*" >&3; echo "$(stamp) == $*"; }
  die() { echo "$*"; say "$*" >&3; exit 1; }
  suite=$(debian_suite "$release")
  chmod 755 "$root"
  make_debian_root "$suite" "$root" "$cache" || die "debootstrap failed: $(tail -n3 "$log" | tr '\n' ' ')"
  note "a fresh $suite root: C library $(in_root "$root" dpkg-query -W -f='${Version}' libc6)"
  mount_root_systems "$root" "$cache"
  install_in_root "$root" "$cache" $system_packages || die "cannot install the X client libraries and Xvfb"
  if in_root "$root" dpkg-query -W -f='${Package} ${Status}\n' 'liballegro*' 2>/dev/null | grep -q ' installed$'; then
    die "the graphics library's package is installed in the root"
  fi
  note "installed: $system_packages; no package of the graphics library"
  mount --bind /tmp "$root/tmp"
  export VASTERON_SYSTEM_ROOT=$root
  tarball=$out/$tarball_name
  failed=0
  # Each test is given three minutes, many times what it takes.
  run() {
    local test_status=0
    timeout -k 10 180 "$@" || test_status=$?
    if [ "$test_status" -eq 0 ]; then
      note "$(tail -n1 "$log")"
    else
      failed=1
      if [ "$test_status" -eq 124 ]; then
        note "FAIL: ${1##*/} did not end within 180 s"
      else
        note "$(grep '^FAIL' "$log" | tail -n1)"
      fi
    fi
  }
  run tests/linux/libraries_test.sh "$tarball"
  for depth in 16 24; do run tests/linux/play_test.sh "$depth" "$tarball" "$frame_match"; done
  run tests/linux/missing_file_test.sh "$tarball"
  exit "$failed"
fi

releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(11 12 13 testing)
for release in "${releases[@]}"; do
  debian_suite "$release" >/dev/null || { echo "usage: $0 [11 12 13 testing]" >&2; exit 2; }
done
for tool in xdotool xwininfo import convert readelf; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing here (scripts/deps.sh test installs it)" >&2; exit 1; }
done

say "building the tarball"
scripts/linux_build.sh >"$out/trial_build.log" 2>&1 || { echo "FAIL: the tarball's build: $(tail -n3 "$out/trial_build.log")" >&2; exit 1; }
say "$tarball_name: $(stat -c %s "$out/$tarball_name") bytes, sha256 $(sha256sum "$out/$tarball_name" | cut -c1-16)..."
# The headless frames the views are compared with, drawn by a build of this machine.
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DVASTERON_BENCH=OFF >/dev/null
cmake --build "$out/host" -j"$(nproc)" --target frame_match >/dev/null
frame_match=$out/host/tests/frame_match

status=0
for release in "${releases[@]}"; do
  suite=$(debian_suite "$release")
  cache=/var/cache/vasteron-linux/$suite
  root=$(mktemp -d /var/tmp/vasteron-linux-trial-"$release".XXXXXX)
  log=$out/trial_$release.log
  : >"$log"
  started=$(date +%s)
  # Nothing started in the root may outlive its trial, nor the root itself.
  remove_root() { remove_debian_root "$root"; }
  trap remove_root EXIT
  say "Debian $release ($suite)"
  release_status=0
  unshare --mount --propagation private "$0" --inside "$release" "$root" "$cache" "$log" "$frame_match" || release_status=$?
  remove_root
  trap - EXIT
  seconds=$(( $(date +%s) - started ))
  if [ "$release_status" -eq 0 ]; then
    echo "PASS: Debian $release ($suite): the window at 16 and 24 bits, every view matching, Escape ending with 0, a missing file named with its folder and 255, in $seconds s"
  else
    why=$(grep -E '(^|== )FAIL|failed|cannot' "$log" | tail -n1) || why="a step ended without saying why"
    echo "FAIL: Debian $release ($suite): $why ($seconds s; the whole output is in $log)"
    status=1
  fi
done
exit "$status"
}
