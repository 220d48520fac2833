# The library's upstream source, fetched from Debian's archive (and from
# nowhere else) and checked against the source package's signed description.
# Sourced by the builds that make the library themselves:
#   source scripts/library_source.sh
#   fetch_library_source OUT    # sets tarball, the path of the upstream tarball
#   unpack_mended_source OUT PATCH...   # the tree in OUT/allegro-source, mended
# OUT is the build's own folder: apt's private configuration goes under
# OUT/apt, the tarball and its .dsc under OUT/source, kept for the next run.

# The library's source package, from the suite this machine runs, or else
# from Debian 12's: the archive's mirror does not carry every release's
# .dsc (Debian 13's answers 404), and both releases build their package from
# the same upstream tarball. apt reads a private configuration under
# OUT/apt/ holding a single deb-src entry; the system's own sources, lists
# and cache are never touched.
fetch_library_source() {
  local out=$1 suite
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  apt_dir=$out/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
               -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
               -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 -qq)
  source_dir=$out/source
  mkdir -p "$source_dir"
  if ! ls "$source_dir"/allegro4.4_*.orig.tar.gz >/dev/null 2>&1; then
    fetch_source "$suite" || { [ "$suite" != bookworm ] && fetch_source bookworm; } ||
      { echo "cannot fetch the library's source from Debian's archive" >&2; exit 1; }
  fi
  tarball=$(ls "$source_dir"/allegro4.4_*.orig.tar.gz | head -n1)
}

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

# The upstream tree made anew in OUT/allegro-source from the tarball
# fetch_library_source found, mended with each PATCH in turn.
unpack_mended_source() {
  local out=$1 patch_file
  shift
  rm -rf "$out/allegro-source"
  mkdir -p "$out/allegro-source"
  tar -xzf "$tarball" -C "$out/allegro-source" --strip-components=1
  for patch_file in "$@"; do
    patch -d "$out/allegro-source" -p1 --quiet --forward <"$patch_file"
  done
}
