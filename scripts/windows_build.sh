#!/usr/bin/env bash
# Cross-builds Vasteron for 64-bit Windows and packs it for players:
# build/windows/vasteron-<version>-windows-x64.zip. Installs what is missing,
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

# The library's source package, from the suite this machine runs, or else
# from Debian 12's: the archive's mirror does not carry every release's
# .dsc (Debian 13's answers 404), and both releases build their package from
# the same upstream tarball. apt reads a private configuration under
# build/windows/apt/ holding a single deb-src entry; the system's own
# sources, lists and cache are never touched.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
apt_dir=$out/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
             -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 -qq)
source_dir=$out/source
mkdir -p "$source_dir"

# Fetches the upstream tarball that SUITE's source package is built from,
# checked against its .dsc; fails, leaving nothing behind, when the archive
# does not give one of them.
fetch_source() {
  local suite=$1 uris dsc_line dsc_uri dsc_name orig_sha orig_size orig_name orig_uri
  echo "Fetching the library's source from Debian's archive ($suite)"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    >"$apt_dir/sources.list"
  apt-get "${apt_options[@]}" update || return 1
  # Each line: 'URI' name size SHA256:hash; the hashes come from the Sources
  # index, whose signature apt has checked.
  uris=$(apt-get "${apt_options[@]}" source --print-uris allegro4.4 | grep "^'") || return 1
  dsc_line=$(grep '\.dsc' <<<"$uris")
  dsc_uri=$(awk '{print $1}' <<<"$dsc_line" | tr -d "'")
  dsc_name=$(awk '{print $2}' <<<"$dsc_line")
  /usr/lib/apt/apt-helper "${apt_options[@]}" download-file "$dsc_uri" "$source_dir/$dsc_name.part" \
    "$(awk '{print $4}' <<<"$dsc_line")" || { rm -f "$source_dir/$dsc_name.part"; return 1; }
  # The upstream tarball's name and hash as the .dsc lists them. The Debian
  # part (debian.tar.xz) is not wanted: the project mends the library itself.
  read -r orig_sha orig_size orig_name < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' "$source_dir/$dsc_name.part" \
    | grep '\.orig\.tar\.')
  orig_uri=$(grep -F "$orig_name" <<<"$uris" | awk '{print $1}' | tr -d "'")
  /usr/lib/apt/apt-helper "${apt_options[@]}" download-file "$orig_uri" "$source_dir/$orig_name.part" \
    "SHA256:$orig_sha" || { rm -f "$source_dir/$dsc_name.part" "$source_dir/$orig_name.part"; return 1; }
  echo "$orig_sha  $source_dir/$orig_name.part" | sha256sum -c --quiet || return 1
  [ "$(stat -c %s "$source_dir/$orig_name.part")" = "$orig_size" ] || { echo "$orig_name: wrong size" >&2; return 1; }
  mv "$source_dir/$dsc_name.part" "$source_dir/$dsc_name"
  mv "$source_dir/$orig_name.part" "$source_dir/$orig_name"
}

if ! ls "$source_dir"/allegro4.4_*.orig.tar.gz >/dev/null 2>&1; then
  fetch_source "$suite" || { [ "$suite" != bookworm ] && fetch_source bookworm; } ||
    { echo "cannot fetch the library's source from Debian's archive" >&2; exit 1; }
fi
tarball=$(ls "$source_dir"/allegro4.4_*.orig.tar.gz | head -n1)

# The library, built once for a given tarball, patches and toolchain.
patches=(packaging/windows/allegro/*.patch)
toolchain=$PWD/packaging/windows/mingw64.cmake
allegro=$out/allegro
stamp=$(cat "$tarball" "${patches[@]}" "$toolchain" | sha256sum | cut -d' ' -f1)
if [ "$(cat "$allegro/stamp" 2>/dev/null)" != "$stamp" ]; then
  echo "Building the library for Windows"
  rm -rf "$allegro" "$out/allegro-source" "$out/allegro-build"
  mkdir -p "$out/allegro-source"
  tar -xzf "$tarball" -C "$out/allegro-source" --strip-components=1
  for p in "${patches[@]}"; do
    patch -d "$out/allegro-source" -p1 --quiet --forward <"$p"
  done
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
ls "$out"/vasteron-*-windows-x64.zip
