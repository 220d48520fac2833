#!/usr/bin/env bash
# Installs the Debian packages that Vasteron needs and this machine lacks.
#   scripts/deps.sh play   what building and playing needs
#   scripts/deps.sh test   that, plus the test, benchmark and packaging tools
#   scripts/deps.sh windows   what cross-building for Windows and its tests under Wine need
# Uses sudo when not run as root. Installs nothing when all is present.
set -euo pipefail

# libpng-dev is for the artwork painter, which writes the desktop's icons;
# libx11-dev for noticing a lost display.
play=(cmake make g++ pkg-config liballegro4-dev libx11-dev libpng-dev)
# Debian's own checkers of the package (lintian, appstream, desktop-file-utils,
# groff, man-db), a window manager for the window's icon and close button
# (openbox), the X extensions the key-to-screen timer uses, and mount
# for the scratch root the package is installed into.
test=("${play[@]}" libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils
      libxtst-dev libxdamage-dev imagemagick valgrind clang libclang-rt-dev dpkg-dev file
      lintian appstream desktop-file-utils groff man-db openbox mount)

# The Windows build: the MinGW-w64 cross compilers (the POSIX-thread flavour,
# whose C++ runtime has std::thread), patch and zip; Wine, Xvfb, xdotool and
# ImageMagick run and look at the game under Wine.
windows=("${play[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 patch zip
         wine64 xvfb xdotool x11-utils imagemagick openbox)

case "${1:-}" in
  play) wanted=("${play[@]}") ;;
  test) wanted=("${test[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  *) echo "usage: $0 play|test|windows" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
