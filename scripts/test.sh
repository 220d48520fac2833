#!/usr/bin/env bash
# Builds Vasteron and runs every test: the unit and drawing tests, the real
# window in a private X server, the Windows game under Wine, the tarball for
# any Linux desktop, the game in a web page in three browsers, installing
# and packaging, a brief run of the frame benchmark, the same unit and
# drawing tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzzing run of the checks that
# guard the picture readers. Every build treats a compiler warning as an
# error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

# The Windows game, cross-built, and its tests under Wine, where the cross
# compiler and Wine can be installed.
if scripts/deps.sh windows; then
  started=$SECONDS
  scripts/windows_build.sh >/dev/null ||
    { echo "FAIL: the Windows build; the library's own logs are build/windows/allegro-*.log" >&2; exit 1; }
  echo "The Windows zip is built, in $(( SECONDS - started )) s: build/windows/$(cd build/windows && ls vasteron-*-windows-x64.zip)"
  windows_build=$PWD/build/windows
else
  echo "SKIP: the Windows tests: the cross compiler or Wine cannot be installed here"
  windows_build=""
fi

# The tarball for any Linux desktop, built in a Debian 11 root, which only
# root may make.
if [ "$(id -u)" -eq 0 ]; then
  started=$SECONDS
  scripts/linux_build.sh >/dev/null
  echo "The Linux tarball is built, in $(( SECONDS - started )) s: build/linux/$(cd build/linux && ls vasteron-*-linux-x64.tar.gz)"
  linux_build=$PWD/build/linux
else
  echo "SKIP: the Linux tarball's tests: its build needs root, to make the Debian 11 root it builds in"
  linux_build=""
fi

# The game in a web page, built with Debian's Emscripten, and its tests in
# each of Chromium, WebKitGTK and Firefox that can be installed here.
web_build="" web_browsers=""
if scripts/deps.sh web; then
  started=$SECONDS
  scripts/web_build.sh >/dev/null ||
    { echo "FAIL: the web build; the library's own logs are build/web/allegro-*.log" >&2; exit 1; }
  echo "The web site is built, in $(( SECONDS - started )) s: build/web/site/ and build/web/$(cd build/web && ls vasteron-*-web.zip)"
  web_build=$PWD/build/web
  for browser in chromium webkit firefox; do
    if scripts/deps.sh "$browser"; then
      web_browsers+="${web_browsers:+;}$browser"
    else
      echo "SKIP: the web tests in $browser: it or its automation cannot be installed here"
    fi
  done
else
  echo "SKIP: the web tests: Emscripten cannot be installed here"
fi

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVASTERON_WERROR=ON \
  -DVASTERON_WINDOWS_BUILD="$windows_build" -DVASTERON_LINUX_BUILD="$linux_build" \
  -DVASTERON_WEB_BUILD="$web_build" -DVASTERON_WEB_BROWSERS="$web_browsers" >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVASTERON_SANITIZE=ON -DVASTERON_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE 'window|package'

# Under a minute of fuzzing the picture checks; scripts/fuzz.sh SECONDS runs longer.
scripts/fuzz.sh 50
