#!/usr/bin/env bash
# Cross-builds Vasteron for 64-bit Windows and packs it for players:
# build/windows/vasteron-<version>-windows-x64.zip, and beside it SHA256SUMS,
# the zip's checksum. Installs what is missing,
# fetches the library's upstream source from Debian's archive (and from
# nowhere else), checks it against the source package's signed description,
# mends it with the patches under packaging/windows/allegro/, and builds it
# once as a static library, kept under build/windows/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
jobs=$(nproc)
out=$PWD/build/windows
mkdir -p "$out"

# The library's upstream source, checked, under build/windows/source/.
source scripts/library_source.sh
fetch_library_source "$out"

# The library, built once for a given tarball, patches and toolchain.
patches=(packaging/windows/allegro/*.patch)
toolchain=$PWD/packaging/windows/mingw64.cmake
allegro=$out/allegro
stamp=$(cat "$tarball" "${patches[@]}" "$toolchain" | sha256sum | cut -d' ' -f1)
if [ "$(cat "$allegro/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "Building the library for Windows"
  rm -rf "$allegro" "$out/allegro-build"
  unpack_mended_source "$out" "${patches[@]}"
  # The library alone: no shared library, add-ons, examples, tools, tests or docs.
  # Its CMakeLists asks for CMake 2.6, which CMake 4 (Debian testing's) no
  # longer accepts without being told the oldest policies it may take.
  cmake -S "$out/allegro-source" -B "$out/allegro-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_POLICY_VERSION_MINIMUM=3.5 -DSHARED=OFF -DWANT_ALLEGROGL=OFF -DWANT_LOADPNG=OFF -DWANT_LOGG=OFF \
    -DWANT_JPGALLEG=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF -DWANT_DOCS=OFF \
    -DCMAKE_INSTALL_PREFIX="$allegro" >"$out/allegro-configure.log" 2>&1
  cmake --build "$out/allegro-build" -j"$jobs" >"$out/allegro-build.log" 2>&1
  cmake --install "$out/allegro-build" >/dev/null
  echo "$stamp" >"$allegro/stamp"
fi

# The artwork is painted on this machine, by the painter built for it.
cmake -S . -B "$out/paint" -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF >/dev/null
cmake --build "$out/paint" -j"$jobs" --target vasteron_data

# The game, cross-built against the library above, and its zip.
cmake -S . -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DVASTERON_TESTS=OFF -DVASTERON_WERROR=ON -DVASTERON_WINDOWS_ALLEGRO="$allegro" \
  -DVASTERON_PAINTED="$out/paint" >/dev/null
cmake --build "$out/game" -j"$jobs" --target vasteron_windows_zip
cp "$out"/game/vasteron-*-windows-x64.zip "$out"/
# Beside it, its SHA-256 as sha256sum writes it, for a player to check the
# download against: Get-FileHash in PowerShell, or certutil -hashfile.
(cd "$out" && sha256sum vasteron-*-windows-x64.zip >SHA256SUMS)
ls "$out"/vasteron-*-windows-x64.zip
