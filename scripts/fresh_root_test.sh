#!/usr/bin/env bash
# Follows the README on a fresh Debian machine: builds a clean minimal root of
# Debian 12, 13 or testing with debootstrap, from the archive this machine's
# apt uses, puts a clean clone of the current commit in it, and runs the
# README's two commands there. First the play command, under a private X
# server: the window must appear, and Escape must end the game with 0. Then
# the test command. Ends with one verdict line.
#   scripts/fresh_root_test.sh 12|13|testing [--wine-from-unstable]
#
# Testing moves every day, and its copy in a mirror may carry Release files
# whose validity has lapsed; for testing alone, and only for a suite whose
# Release file has lapsed, apt's check of that is turned off, as the log
# says. Testing may also lack a package for a while, as it lacks Wine while
# Wine waits in unstable; with --wine-from-unstable (testing alone) the root
# takes from unstable what testing lacks, and nothing testing has, so that
# the Windows tests run.
#
# The commands run as root, in a login environment of their own: a root made
# by debootstrap has no other user and no sudo, and the package test installs
# into a scratch root, which needs root (it is skipped without).
#
# Every mount lies in a private mount namespace that ends with the trial, so
# none outlives it, even when it fails or is stopped with Ctrl+C. The root is
# removed from outside that namespace, where none of its mounts is seen.
# Downloaded packages are kept under /var/cache/vasteron-fresh-root, so that
# trials in a row fetch each package once; the root itself is new each time.
# Two trials of the same release at once would share that cache: the second
# is refused while the first runs. Trials of different releases may run at once.
set -euo pipefail
# Read whole before it runs, so that editing this file meanwhile cannot
# change a trial under way.
{
cd "$(dirname "$0")/.."
source=$PWD
source scripts/debian_root.sh

usage() { echo "usage: $0 12|13|testing [--wine-from-unstable]" >&2; exit 2; }
case "${1:-}" in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  testing) suite=testing ;;
  *) usage ;;
esac
release=$1
wine_from_unstable=""
case "${2:-}" in
  "") ;;
  --wine-from-unstable) [ "$release" = testing ] || usage; wine_from_unstable=1 ;;
  *) usage ;;
esac

if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi

# The trial's own part, inside its mount namespace: see the end of the file.
if [ "${3:-}" = --inside ]; then
  root=$4 log=$5 cache=$6
  inside=1
else
  inside=""
fi

stamp() { date -u +%H:%M:%S; }
say() { echo "$(stamp) $*"; }

# The archive that apt already uses: the first stanza or line naming the
# machine's release itself, and the one naming its security updates.
archive_uri() {
  local want=$1   # "main" or "security"
  local files=(/etc/apt/sources.list.d/*.sources)
  local uri=""
  if [ -e "${files[0]}" ]; then
    uri=$(awk -v want="$want" '
      /^URIs:/ { uris = $2 }
      /^Suites:/ {
        for (i = 2; i <= NF; i++) {
          security = ($i ~ /-security$/)
          if ((want == "security") == security && $i !~ /-(updates|backports|proposed-updates)$/) { print uris; exit }
        }
      }' "${files[@]}")
  fi
  if [ -z "$uri" ] && [ -e /etc/apt/sources.list ]; then
    uri=$(awk -v want="$want" '$1 == "deb" {
        security = ($3 ~ /-security$/)
        if ((want == "security") == security && $3 !~ /-(updates|backports)$/) { print $2; exit }
      }' /etc/apt/sources.list)
  fi
  echo "$uri"
}

if [ -z "$inside" ]; then
  mirror=$(archive_uri main)
  [ -n "$mirror" ] || { echo "FAIL: Debian $release: no Debian archive found in apt's sources" >&2; exit 1; }
  command -v debootstrap >/dev/null || {
    say "installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  }
  # The play command is watched from here: a private X server, xdotool and
  # the window tests' helpers, built here from their sources.
  for tool in Xvfb xdotool import git g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "FAIL: Debian $release: $tool is missing here (scripts/deps.sh test installs it)" >&2; exit 1; }
  done
  pkg-config --exists libpng || { echo "FAIL: Debian $release: libpng-dev is missing here (scripts/deps.sh test installs it)" >&2; exit 1; }
  cache=/var/cache/vasteron-fresh-root/$suite
  mkdir -p "$cache/debootstrap" "$cache/apt"
  # Held by this shell alone (the trial inside is not given it) till it ends.
  exec 9>"$cache/lock"
  flock -n 9 || { echo "FAIL: Debian $release: another trial of it runs here, and they would share $cache; run them one after the other" >&2; exit 1; }
  root=$(mktemp -d /var/tmp/vasteron-fresh-root-"$release".XXXXXX)
  mkdir -p "$source/build"
  log=$source/build/fresh_root_$release${wine_from_unstable:+_wine_from_unstable}.log
  : >"$log"
  started=$(date +%s)
  status=0
  # Nothing started in the root may outlive the trial, nor the root itself.
  remove_root() { remove_debian_root "$root"; }
  trap remove_root EXIT
  # Ctrl+C stops the trial inside, which cleans up and fails; this shell
  # goes on to remove the root and give the verdict.
  trap 'status=130' INT TERM
  unshare --mount --propagation private "$0" "$release" "${2:-}" --inside "$root" "$log" "$cache" 9>&- || status=$?
  remove_root
  trap - EXIT
  minutes=$(( ($(date +%s) - started + 30) / 60 ))
  codename=$(sed -n 's/^.* == the root is .*, codename //p' "$log" | head -n1)
  name="Debian $release (${codename:-$suite})"
  [ -n "$wine_from_unstable" ] && name+=" with Wine from unstable"
  if [ "$status" -eq 0 ]; then
    echo "PASS: $name: the play command showed the window and Escape ended it with 0, and the test command passed, in $minutes min"
  else
    echo "FAIL: $name: $(tail -n1 "$log") ($minutes min; the whole output is in $log)"
  fi
  exit "$status"
fi

# ---- Inside the trial's mount namespace ----
exec 3>&1
note() { say "$*" >&3; echo "$(stamp) == $*" >>"$log"; }
die() { echo "$*" >>"$log"; say "$*" >&3; exit 1; }
end() {
  # The mounts go with the namespace; leaving them in order first is tidier.
  umount -R "$root" 2>/dev/null || umount -R -l "$root" 2>/dev/null || true
}
trap end EXIT
trap 'die "stopped"' INT TERM

mirror=$(archive_uri main)
security=$(archive_uri security)

# A field of the archive's Release file of a suite, read as apt's own
# downloader fetches it; fails when the file cannot be had.
release_field() {   # URI SUITE FIELD
  local file value
  file=$(mktemp)
  /usr/lib/apt/apt-helper download-file "$1/dists/$2/InRelease" "$file" >/dev/null 2>&1 || { rm -f "$file"; return 1; }
  value=$(sed -n "s/^$3: //p" "$file" | head -n1)
  rm -f "$file"
  [ -n "$value" ] && echo "$value"
}
# Testing by its codename, as a machine installed as testing names it in
# apt's sources. A debootstrap older than the release makes it as unstable.
debootstrap_script=() made_as=""
if [ "$release" = testing ]; then
  suite=$(release_field "$mirror" testing Codename) || die "the archive has no Release file of testing"
  if [ ! -e "/usr/share/debootstrap/scripts/$suite" ]; then
    debootstrap_script=(/usr/share/debootstrap/scripts/sid)
    made_as=", made as unstable is"
  fi
fi
note "debootstrap --variant=minbase $suite from $mirror$made_as"
# The root is a mount point of its own, as a machine's root is: changing a
# mount's propagation, as `unshare --propagation` does, needs one.
# mktemp made it for root alone; a machine's root is open to every user.
chmod 755 "$root"
mount --bind "$root" "$root"
mount --make-private "$root"
timeout 1800 debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$suite" "$root" "$mirror" \
  "${debootstrap_script[@]}" >>"$log" 2>&1 \
  || die "debootstrap failed or took over 30 min: $(tail -n3 "$log" | tr '\n' ' ')"
note "the root is $(. "$root/etc/os-release" && echo "${PRETTY_NAME:-Debian}, codename ${VERSION_CODENAME:-unknown}")"

# One stanza a suite. For testing alone, a suite whose Release file has
# lapsed is read without apt's check of its validity; 12 and 13 are always
# checked, and a lapsed one fails the trial there.
lapsed() {   # URI SUITE: prints when the archive's Release file of SUITE lapsed, if it has
  local valid_until
  valid_until=$(release_field "$1" "$2" Valid-Until) || return 1
  [ "$(date -d "$valid_until" +%s)" -lt "$(date +%s)" ] && echo "$valid_until"
}
stanza() {   # URI SUITE
  local until_text=""
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$1" "$2"
  if [ "$release" = testing ] && until_text=$(lapsed "$1" "$2"); then
    printf 'Check-Valid-Until: no\n'
    note "$2: the archive's Release file lapsed on $until_text; apt does not check its validity, for $2 alone"
  fi
  printf '\n'
}
rm -f "$root/etc/apt/sources.list"
{
  stanza "$mirror" "$suite"
  stanza "$mirror" "$suite-updates"
  [ -z "$security" ] || stanza "$security" "$suite-security"
  if [ -n "$wine_from_unstable" ]; then
    stanza "$mirror" unstable
  fi
} >"$root/etc/apt/sources.list.d/debian.sources"
if [ -n "$wine_from_unstable" ]; then
  # Priority 1: a package comes from unstable only when testing has none of that name.
  printf 'Package: *\nPin: release a=unstable\nPin-Priority: 1\n' >"$root/etc/apt/preferences.d/unstable-for-what-testing-lacks"
  note "unstable added at priority 1: what testing lacks (Wine) comes from it, nothing that testing has"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/dev/shm"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"
mkdir -p "$root/var/cache/apt/archives/partial"
# apt downloads as its own user, as on a machine.
chroot "$root" chown _apt:root /var/cache/apt/archives/partial
chmod 700 "$root/var/cache/apt/archives/partial"

# A clean clone of the commit checked out here, nothing uncommitted.
commit=$(git -C "$source" rev-parse HEAD)
git clone -q --no-local --no-checkout "$source" "$root/root/vasteron" >>"$log" 2>&1
git -C "$root/root/vasteron" checkout -q --detach "$commit"
note "clone of $(git -C "$source" log -1 --format='%h %s' "$commit")"

# As a player's login shell would: nothing of this shell's environment.
root_command=(chroot "$root" env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb
              PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)

# The play command, in a private X server started here (the root has none),
# watched through the X session the tests use, as the clone has it, with the
# window tests' three helpers built here.
window_tests=$root/root/vasteron/tests/window
source "$root/root/vasteron/tests/support/x_session.sh"
fail() { die "$*"; }
trap 'end_session; end' EXIT
g++ -O2 -o "$work/desktop_start" "$window_tests/desktop_start.cpp" >>"$log" 2>&1 \
  || die "the window tests' desktop_start does not build here"
g++ -O2 -o "$work/picture_check" "$window_tests/picture_check.cpp" "$window_tests/png_picture.cpp" \
  $(pkg-config --cflags --libs libpng) \
  >>"$log" 2>&1 || die "the window tests' picture_check does not build here"
g++ -O2 -o "$work/read_window" "$window_tests/read_window.cpp" $(pkg-config --cflags --libs x11 xpm) \
  >>"$log" 2>&1 || die "the window tests' read_window does not build here"
desktop_start=$work/desktop_start picture_check=$work/picture_check read_window=$work/read_window
start_x 24

note "scripts/play.sh"
play_started=$(date +%s)
launch_game / "${root_command[@]}" DISPLAY="$DISPLAY" bash -lc "cd /root/vasteron && scripts/play.sh"
# It installs and builds first, for as long as that takes.
play_output() { cat "$work/game.out" "$work/game.err" >>"$log"; }
trap 'play_output; end_session; end' EXIT
focus_game_window 1800
note "the first frame is up after $(( $(date +%s) - play_started )) s; Escape"
quit_game
play_output
trap 'end_session; end' EXIT
[ "$status" = 0 ] || die "the play command ended with $status after Escape"
stop_x
unset DISPLAY

note "scripts/test.sh"
test_started=$(date +%s)
timeout 7200 "${root_command[@]}" bash -lc "cd /root/vasteron && scripts/test.sh" >>"$log" 2>&1 ||
  die "the test command failed or took over 2 h: $(grep -E 'FAIL|Error|error:|tests failed' "$log" | tail -n5 | tr '\n' ' ')"
note "the test command passed in $(( $(date +%s) - test_started )) s"
exit
}
