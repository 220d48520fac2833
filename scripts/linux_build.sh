#!/usr/bin/env bash
# Builds Vasteron for any Linux desktop and packs it for players:
# build/linux/vasteron-<version>-linux-x64.tar.gz. The game needs only the C
# library (2.31 or later) and the X client libraries; the graphics library
# and the C++ runtime are linked in.
#
# It is built inside a minimal Debian 11 root, made once with debootstrap and
# kept under build/linux/root/: Debian 11's C library is 2.31, and a program
# linked against it runs on every later one, while a program linked on a
# newer machine asks for that machine's C library. A root of the whole
# release, with its own compiler and C++ runtime, has no header or library
# of this machine in reach. The library is built there once from the upstream
# tarball that the Windows build fetches, checked the same way, and kept for
# the next run. The artwork is painted on this machine, by the painter built
# for it, as for Windows.
#
# Reproducible: inside the root, the source, the artwork and every build
# folder lie at the same paths whatever the tree, and the tarball is packed
# dated to the release, in one order, without owners. Needs root (for
# debootstrap and chroot): it starts itself again through sudo.
set -euo pipefail
# Read whole before it runs, so that editing this file meanwhile cannot
# change a build under way.
{
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$@"; fi
source=$PWD
out=$source/build/linux
jobs=$(nproc)
source scripts/library_source.sh
source scripts/debian_root.sh

# The build's own part, inside its private mount namespace: see the end.
if [ "${1:-}" = --inside ]; then
  cache=$2 root=$3 packages=$4
  # The root is reached through a path of its own: debootstrap cannot make
  # one in a folder whose path has spaces, as a tree's may.
  mount --bind "$out/root" "$root"
  if [ "$(cat "$out/root.stamp" 2>/dev/null)" != "$packages" ]; then
    make_debian_root bullseye "$root" "$cache" >"$out/root.log" 2>&1 ||
      { echo "cannot make the Debian 11 root: $(tail -n3 "$out/root.log" | tr '\n' ' ')" >&2; exit 1; }
    mount_root_systems "$root" "$cache"
    install_in_root "$root" "$cache" $packages >>"$out/root.log" 2>&1 ||
      { echo "cannot install the build's packages in the Debian 11 root: $(tail -n3 "$out/root.log" | tr '\n' ' ')" >&2; exit 1; }
    echo "$packages" >"$out/root.stamp"
  else
    mount_root_systems "$root" "$cache"
  fi
  for dir in src paint; do mkdir -p "$root/build/$dir"; done
  mount --bind -o ro "$source" "$root/build/src"
  mount --bind -o ro "$out/paint" "$root/build/paint"
  cp "$tarball_path" "$root/build/allegro.orig.tar.gz"
  # The library alone, static: no shared library, add-ons, examples, tools,
  # tests or docs; no sound (the game plays none), and no driver modules,
  # which the library would load at run time from its own install's folder.
  # Built once for a given tarball and these settings.
  in_root "$root" bash -euo pipefail -c '
    cd /build
    settings="-DCMAKE_BUILD_TYPE=Release -DSHARED=OFF -DWANT_MODULES=OFF -DWANT_ALLEGROGL=OFF
      -DWANT_LOADPNG=OFF -DWANT_LOGG=OFF -DWANT_JPGALLEG=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF
      -DWANT_TESTS=OFF -DWANT_DOCS=OFF -DWANT_OSS=OFF -DWANT_ALSA=OFF -DWANT_JACK=OFF
      -DWANT_SGIAUDIO=OFF -DWANT_LINUX_CONSOLE=OFF -DCMAKE_INSTALL_PREFIX=/build/allegro"
    stamp=$( (cat allegro.orig.tar.gz; echo "$settings") | sha256sum | cut -d" " -f1)
    if [ "$(cat allegro/stamp 2>/dev/null)" != "$stamp" ]; then
      echo "Building the library in the Debian 11 root"
      rm -rf allegro allegro-source allegro-build
      mkdir allegro-source
      tar -xzf allegro.orig.tar.gz -C allegro-source --strip-components=1
      cmake -S allegro-source -B allegro-build $settings >allegro-configure.log 2>&1
      cmake --build allegro-build -j'"$jobs"' >allegro-build.log 2>&1
      cmake --install allegro-build >/dev/null
      echo "$stamp" >allegro/stamp
    fi
    cmake -S src -B game -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF -DVASTERON_WERROR=ON \
      -DVASTERON_LINUX_ALLEGRO=/build/allegro -DVASTERON_PAINTED=/build/paint >/dev/null
    cmake --build game -j'"$jobs"' --target vasteron_linux_tarball'
  exit
fi

scripts/deps.sh play
command -v debootstrap >/dev/null || {
  echo "Installing: debootstrap"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}
mkdir -p "$out"
fetch_library_source "$out"
export tarball_path=$tarball

# The artwork is painted on this machine, by the painter built for it.
cmake -S . -B "$out/paint" -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF >/dev/null
cmake --build "$out/paint" -j"$jobs" --target vasteron_data >/dev/null

# The Debian 11 root, made again only when what it must hold changes: the
# compiler, CMake, and the headers of the X client libraries the library's X
# driver links (X11, the shared-memory extension, cursors, XPM icons, video
# modes).
root=$out/root
cache=/var/cache/vasteron-linux/bullseye
packages="g++ make cmake pkg-config libx11-dev libxext-dev libxcursor-dev libxpm-dev libxxf86vm-dev"
if [ "$(cat "$out/root.stamp" 2>/dev/null)" != "$packages" ]; then
  # Removed from outside the build's mount namespace, where none of its mounts is seen.
  rm -rf --one-file-system "$root" "$out/root.stamp"
fi
mkdir -p "$root"
mount_point=$(mktemp -d /tmp/vasteron-linux-root.XXXXXX)
status=0
unshare --mount --propagation private "$0" --inside "$cache" "$mount_point" "$packages" || status=$?
rmdir "$mount_point"
[ "$status" -eq 0 ] || exit "$status"
# Put in place whole: a test reading the last one never sees half of this.
packed=$(ls "$root"/build/game/vasteron-*-linux-x64.tar.gz)
cp "$packed" "$out/.${packed##*/}.part"
mv "$out/.${packed##*/}.part" "$out/${packed##*/}"
echo "$out/${packed##*/}"
exit
}
