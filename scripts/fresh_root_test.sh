#!/usr/bin/env bash
# Follows the README on a fresh Debian machine: builds a clean minimal root of
# Debian 12 or 13 with debootstrap, from the archive this machine's apt uses,
# puts a clean clone of the current commit in it, and runs the README's two
# commands there. First the play command, under a private X server: the
# window must appear, and Escape must end the game with 0. Then the test
# command. Ends with one verdict line.
#   scripts/fresh_root_test.sh 12|13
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
set -euo pipefail
# Read whole before it runs, so that editing this file meanwhile cannot
# change a trial under way.
{
cd "$(dirname "$0")/.."
source=$PWD

case "${1:-}" in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  *) echo "usage: $0 12|13" >&2; exit 2 ;;
esac
release=$1

if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi

# The trial's own part, inside its mount namespace: see the end of the file.
if [ "${2:-}" = --inside ]; then
  root=$3 log=$4 cache=$5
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
  # The play command is watched from here: a private X server and xdotool.
  for tool in Xvfb xdotool xwininfo import convert git; do
    command -v "$tool" >/dev/null || { echo "FAIL: Debian $release: $tool is missing here (scripts/deps.sh test installs it)" >&2; exit 1; }
  done
  cache=/var/cache/vasteron-fresh-root/$suite
  mkdir -p "$cache/debootstrap" "$cache/apt"
  root=$(mktemp -d /var/tmp/vasteron-fresh-root-"$release".XXXXXX)
  mkdir -p "$source/build"
  log=$source/build/fresh_root_$release.log
  : >"$log"
  started=$(date +%s)
  status=0
  # Nothing started in the root may outlive the trial, nor the root itself.
  remove_root() {
    local proc
    for proc in /proc/[0-9]*; do
      [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
  }
  trap remove_root EXIT
  # Ctrl+C stops the trial inside, which cleans up and fails; this shell
  # goes on to remove the root and give the verdict.
  trap 'status=130' INT TERM
  unshare --mount --propagation private "$0" "$release" --inside "$root" "$log" "$cache" || status=$?
  remove_root
  trap - EXIT
  minutes=$(( ($(date +%s) - started + 30) / 60 ))
  if [ "$status" -eq 0 ]; then
    echo "PASS: Debian $release ($suite): the play command showed the window and Escape ended it with 0, and the test command passed, in $minutes min"
  else
    echo "FAIL: Debian $release ($suite): $(tail -n1 "$log") ($minutes min; the whole output is in $log)"
  fi
  exit "$status"
fi

# ---- Inside the trial's mount namespace ----
exec 3>&1
note() { say "$*" >&3; echo "$(stamp) == $*" >>"$log"; }
die() { echo "$*" >>"$log"; say "$*" >&3; exit 1; }
xvfb_pid="" play_pid=""
end() {
  [ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # The mounts go with the namespace; leaving them in order first is tidier.
  umount -R "$root" 2>/dev/null || umount -R -l "$root" 2>/dev/null || true
}
trap end EXIT
trap 'die "stopped"' INT TERM

mirror=$(archive_uri main)
security=$(archive_uri security)
note "debootstrap --variant=minbase $suite from $mirror"
# The root is a mount point of its own, as a machine's root is: changing a
# mount's propagation, as `unshare --propagation` does, needs one.
# mktemp made it for root alone; a machine's root is open to every user.
chmod 755 "$root"
mount --bind "$root" "$root"
mount --make-private "$root"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$suite" "$root" "$mirror" >>"$log" 2>&1 \
  || die "debootstrap failed: $(tail -n3 "$log" | tr '\n' ' ')"

rm -f "$root/etc/apt/sources.list"
{
  printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$suite" "$suite"
  if [ -n "$security" ]; then
    printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$security" "$suite"
  fi
} >"$root/etc/apt/sources.list.d/debian.sources"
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
in_root() {
  chroot "$root" env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${DISPLAY:+DISPLAY=$DISPLAY} \
    bash -lc "cd /root/vasteron && $*"
}

# The play command, in a private X server started here (the root has none).
work=$(mktemp -d)
Xvfb -displayfd 1 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# Its number is written once it takes connections.
until [ -s "$work/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"

note "scripts/play.sh"
play_started=$(date +%s)
in_root scripts/play.sh >>"$log" 2>&1 &
play_pid=$!
# It installs and builds first, for as long as that takes: wait for the
# window, or for the command to end without one.
wid=""
while [ -z "$wid" ]; do
  kill -0 "$play_pid" 2>/dev/null || { wait "$play_pid" || true; play_pid=""; die "the play command ended with no window"; }
  wid=$(xdotool search --name '^Vasteron 0\.0\.0\.1a - ' 2>/dev/null | head -n1) || true
  sleep 0.5
done
until xwininfo -id "$wid" 2>/dev/null | grep -q IsViewable; do
  kill -0 "$play_pid" 2>/dev/null || die "the game ended before its window was shown"
  sleep 0.1
done
xdotool windowfocus --sync "$wid"
# No key is read before the first frame, which paints the cockpit along the bottom.
until [ "$(import -display "$DISPLAY" -window "$wid" -crop 800x120+0+480 +repage miff:- 2>/dev/null |
           convert - -format '%[fx:mean>0]' info: 2>/dev/null)" = 1 ]; do
  kill -0 "$play_pid" 2>/dev/null || die "the game ended before its first frame"
  sleep 0.05
done
note "the first frame is up after $(( $(date +%s) - play_started )) s; Escape"
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
play_status=0
wait "$play_pid" || play_status=$?
play_pid=""
[ "$play_status" -eq 0 ] || die "the play command ended with $play_status after Escape"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
unset DISPLAY
rm -rf "$work"

note "scripts/test.sh"
test_started=$(date +%s)
in_root scripts/test.sh >>"$log" 2>&1 || die "the test command failed: $(grep -E 'FAIL|Error|error:|tests failed' "$log" | tail -n5 | tr '\n' ' ')"
note "the test command passed in $(( $(date +%s) - test_started )) s"
exit
}
