#!/usr/bin/env bash
# Builds Vasteron for a web page: build/web/site/, which any static web
# server serves as it is, and build/web/vasteron-<version>-web.zip holding
# it. Installs what is missing (Debian's emscripten among it), fetches the
# library's upstream source from Debian's archive (and from nowhere else),
# checks it, mends it with packaging/web/allegro/ (its web port) and builds
# it once with Emscripten, kept under build/web/ for the next run. The
# artwork is painted by the painter built for this machine. Nothing else is
# downloaded: Debian's Emscripten works from its own frozen cache.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
jobs=$(nproc)
out=$PWD/build/web
mkdir -p "$out"

# Emscripten's tools run on Node.js and load their modules from Debian's
# folder of them, which a Node.js from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The whole of its --version read, its first line kept: a reader that stopped
# after one line could leave emcc writing the rest into a closed pipe, and it
# then fails.
emscripten=$(emcc --version)
emscripten=${emscripten%%$'\n'*}

# The library's upstream source, checked, under build/web/source/.
source scripts/library_source.sh
fetch_library_source "$out"

# The library, built once for a given tarball, patches, build and Emscripten.
patches=(packaging/web/allegro/*.patch)
allegro=$out/allegro
stamp=$( { cat "$tarball" "${patches[@]}" packaging/web/library/CMakeLists.txt; echo "$emscripten"; } |
         sha256sum | cut -d' ' -f1)
if [ "$(cat "$allegro/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "Building the library for the web ($emscripten)"
  rm -rf "$allegro" "$out/allegro-build"
  unpack_mended_source "$out" "${patches[@]}"
  emcmake cmake -S packaging/web/library -B "$out/allegro-build" -DCMAKE_BUILD_TYPE=Release \
    -DALLEGRO_SOURCE="$out/allegro-source" -DCMAKE_INSTALL_PREFIX="$allegro" >"$out/allegro-configure.log" 2>&1
  cmake --build "$out/allegro-build" -j"$jobs" >"$out/allegro-build.log" 2>&1
  cmake --install "$out/allegro-build" >/dev/null
  echo "$stamp" >"$allegro/stamp"
fi

# The artwork is painted on this machine, by the painter built for it.
cmake -S . -B "$out/paint" -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF >/dev/null
cmake --build "$out/paint" -j"$jobs" --target vasteron_data

# The game, built against the library above, its site and its zip; beside
# them the programs the web tests and scripts/web_cpu.sh show in the game's
# page in its place.
emcmake cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF -DVASTERON_WERROR=ON \
  -DVASTERON_WEB_ALLEGRO="$allegro" -DVASTERON_PAINTED="$out/paint" >"$out/game-configure.log" 2>&1 ||
  { cat "$out/game-configure.log" >&2; exit 1; }
cmake --build "$out/game" -j"$jobs" --target vasteron_web_zip vasteron_floor vasteron_depths
rm -rf "$out/site"
cp -a "$out/game/site" "$out/site"
cp "$out"/game/vasteron-*-web.zip "$out"/
ls "$out"/vasteron-*-web.zip
