#!/usr/bin/env bash
# Installs the Debian packages that Vasteron needs and this machine lacks.
#   scripts/deps.sh play   what building and playing needs
#   scripts/deps.sh test   that, plus the test, benchmark and packaging tools
#   scripts/deps.sh windows   what cross-building for Windows and its tests under Wine need
#   scripts/deps.sh web    what building the game for a web page needs
#   scripts/deps.sh chromium|webkit|firefox   that, plus the browser, its
#                          automation and the tools of the web tests in it
#   scripts/deps.sh browsers   all three browsers' sets
# Uses sudo when not run as root. Installs nothing when all is present.
#
# Where releases name a thing differently, its names are written a|b, the
# first one first: whichever is installed will do, or else the first that
# apt can install here, and the choice is said. When none can be, nothing
# is installed and the script fails, saying so.
set -euo pipefail

# libpng-dev is for the artwork painter, which writes the desktop's icons;
# libx11-dev for noticing a lost display.
play=(cmake make g++ pkg-config liballegro4-dev libx11-dev libpng-dev)
# Debian's own checkers of the package (lintian, appstream, desktop-file-utils,
# groff, man-db), a window manager for the window's icon and close button
# (openbox), the X extensions the key-to-screen timer uses, setxkbmap for a
# French keyboard, and mount for the scratch root the package is installed
# into.
test=("${play[@]}" libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils x11-xkb-utils
      libxtst-dev libxdamage-dev imagemagick valgrind clang libclang-rt-dev dpkg-dev file
      lintian appstream desktop-file-utils groff man-db openbox mount)

# The Windows build: the MinGW-w64 cross compilers (the POSIX-thread flavour,
# whose C++ runtime has std::thread), patch and zip; Wine, Xvfb, xdotool,
# setxkbmap, ImageMagick and unzip run and look at the game under Wine. Debian 12 and
# 13 call the 64-bit Wine wine64; a release without that name may call it wine.
windows=("${play[@]}" g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 patch zip unzip
         'wine64|wine' xvfb xdotool x11-utils x11-xkb-utils imagemagick openbox)

# The web build: Debian's Emscripten, with patch and zip; the painter builds
# natively from the play set.
web=("${play[@]}" emscripten patch zip)
# Its tests in each browser, driven through the browser's own automation:
# Chromium's driver and WebKitGTK's driver (with its MiniBrowser) through
# Selenium, Firefox's WebDriver BiDi through Python's websocket; beside them
# Xvfb to show them, openbox to focus them, setxkbmap for another keyboard
# layout, xdotool to type and click, xmessage for another program's window,
# unzip to look in the zip. A release may lack a browser's package for a
# while: each browser's set is installed alone.
web_tests=("${web[@]}" python3 xvfb xdotool x11-xkb-utils x11-utils openbox unzip)
chromium=("${web_tests[@]}" chromium chromium-driver python3-selenium)
webkit=("${web_tests[@]}" webkit2gtk-driver python3-selenium)
firefox=("${web_tests[@]}" firefox-esr python3-websocket)

case "${1:-}" in
  play) wanted=("${play[@]}") ;;
  test) wanted=("${test[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  web) wanted=("${web[@]}") ;;
  chromium) wanted=("${chromium[@]}") ;;
  webkit) wanted=("${webkit[@]}") ;;
  firefox) wanted=("${firefox[@]}") ;;
  browsers) wanted=("${chromium[@]}" "${webkit[@]}" "${firefox[@]}") ;;
  *) echo "usage: $0 play|test|windows|web|chromium|webkit|firefox|browsers" >&2; exit 2 ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# What is wanted and none of whose names is installed.
missing=()
for names in "${wanted[@]}"; do
  found=""
  for package in ${names//|/ }; do
    installed "$package" && found=$package && break
  done
  [ -n "$found" ] || missing+=("$names")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq

# Whether apt could install the package here, as it would be installed: a
# name it knows only as a dependency of others, with no version of its own,
# cannot be.
installable() {
  apt-get install --simulate -qq --no-install-recommends "$1" >/dev/null 2>&1
}

to_install=()
for names in "${missing[@]}"; do
  if [ "$names" = "${names//|/}" ]; then
    to_install+=("$names")
    continue
  fi
  chosen=""
  for package in ${names//|/ }; do
    installable "$package" && chosen=$package && break
  done
  if [ -z "$chosen" ]; then
    echo "No package of this release's archive can be installed as any of: ${names//|/, }" >&2
    exit 1
  fi
  echo "Of ${names//|/, }, this release has $chosen"
  to_install+=("$chosen")
done
echo "Installing: ${to_install[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${to_install[@]}"
