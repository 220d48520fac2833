#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package that Debian's own checker, lintian,
# passes without an error, a warning or even a pedantic note. Then apt
# installs it into a scratch root, the game plays from /usr/games/vasteron
# there, and purging it leaves none of its files behind.
#
# The scratch root is an overlay of this machine's own root in a private
# mount namespace: apt and dpkg see the installed system with its libraries,
# but every change they make lands in a throw-away layer, so the machine's
# package database is never touched. Making it needs root.
# usage: package_test.sh BUILD_DIR
source "$(dirname "$0")/../window/lib.sh"
build=$1

# Everything below runs in a mount namespace of its own, whose mounts vanish
# with it, even if the test is killed.
if [ -z "${VASTERON_IN_SCRATCH_NAMESPACE:-}" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing into a scratch root needs root"
    exit 77
  fi
  # Making the namespace's mounts private changes the propagation of the
  # mount at /, so / must be one: in a plain chroot it is only a folder.
  unshare --mount --propagation private true 2>/dev/null \
    || fail "no private mount namespace: / is not a mount point here (a chroot's root must be bind-mounted onto itself)"
  trap - EXIT
  rm -rf "$work"
  exec unshare --mount --propagation private env VASTERON_IN_SCRATCH_NAMESPACE=1 "$0" "$@"
fi

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/vasteron_*_*.deb)
[ -f "$deb" ] || fail "no package was made"

# The files a player and Debian's tools look for, where Debian puts a game's.
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/vasteron ./usr/libexec/vasteron/vasteron \
         $(data_files | sed 's|^|./usr/share/games/vasteron/|') \
         ./usr/share/applications/vasteron.desktop ./usr/share/man/man6/vasteron.6.gz \
         ./usr/share/metainfo/invalid.vasteron.vasteron.metainfo.xml \
         ./usr/share/doc/vasteron/copyright ./usr/share/doc/vasteron/changelog.gz; do
  grep -qx "$f" <<<"$files" || fail "the package lacks $f"
done
for size in $ICON_SIZES; do
  grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/vasteron.png" <<<"$files" \
    || fail "the package lacks the $size-pixel icon"
done
[ "$(grep -c '^./usr/share/games/vasteron/.' <<<"$files")" = "$(data_files | wc -l)" ] \
  || fail "the package holds other data files than the game's"
! grep -q '^./usr/bin/' <<<"$files" || fail "a game's programs belong on /usr/games, not /usr/bin"

[ "$(dpkg-deb -f "$deb" Package)" = vasteron ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
# Debian 13 names the library liballegro4.4t64, for its 64-bit time.
for d in 'liballegro4\.4(t64)?' libc6 'libstdc\+\+6'; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# Every tag lintian knows, the pedantic and experimental ones included.
# One line is accepted: Debian 13's lintian passes on the AppStream
# validator's warning that the project has no web address (lint_test judges
# the AppStream data line by line).
accepted='W: vasteron: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
linted=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
  "$deb" >"$work/lintian.log" 2>&1 || linted=$?
# Every line kept, none read by a reader that stops at the first: the grep
# before it could then be writing into a closed pipe, and a long complaint
# would pass.
complaints=$(grep -v '^running with root' "$work/lintian.log" | grep -vxF "$accepted" || true)
if [ -n "$complaints" ]; then
  fail "lintian: $(cat "$work/lintian.log")"
fi
[ "$linted" -eq 0 ] || grep -qxF "$accepted" "$work/lintian.log" || fail "lintian failed: $(cat "$work/lintian.log")"

# The scratch root: the machine's root below, a tmpfs above for what changes.
# It lies outside $work, which the cleanup removes: a removal must never
# reach through the scratch root into the machine's own files.
scratch=$(mktemp -d /tmp/vasteron_scratch.XXXXXX)
trap 'umount -R "$scratch" && rmdir "$scratch"; end_session' EXIT
mount -t tmpfs tmpfs "$scratch"
mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
root=$scratch/root
mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mount -t tmpfs tmpfs "$root/tmp"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"; }

in_root apt-get install -y -q "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 \
  || fail "apt cannot install it: $(tail -5 "$work/apt.log")"
in_root dpkg-query -W -f='${Status}' vasteron | grep -q 'install ok installed' || fail "dpkg does not list it"
[ ! -e /usr/games/vasteron ] || fail "the package reached the machine's own root"

# Played from Debian's place for games, from an unrelated folder.
printf '#!/bin/sh\nexec chroot %q /usr/games/vasteron\n' "$root" >"$work/play"
chmod +x "$work/play"
start_x 24
start_game / "$work/play"
quit_game
[ "$status" = 0 ] || fail "the packaged game did not end with 0"

in_root apt-get purge -y -q vasteron >"$work/purge.log" 2>&1 || fail "apt cannot purge it: $(tail -5 "$work/purge.log")"
for f in $files; do
  f=${f#.}
  # Directories such as /usr/share/icons belong to other packages as well.
  if [ -e "$root$f" ] && [ ! -d "$root$f" ]; then fail "purging left $f"; fi
done
for d in /usr/libexec/vasteron /usr/share/games/vasteron /usr/share/doc/vasteron; do
  [ ! -e "$root$d" ] || fail "purging left $d"
done
! in_root dpkg-query -W vasteron >/dev/null 2>&1 || fail "dpkg still knows the package"
echo "PASS: $(basename "$deb") passes lintian, installs, plays from /usr/games/vasteron and purges clean"
