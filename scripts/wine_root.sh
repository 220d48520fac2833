# A Debian root with that release's Wine, for the Windows tests and
# measurements on a machine whose own Wine is another's: made once with
# debootstrap under /var/tmp/vasteron-wine-root-<release>, with what
# scripts/deps.sh installs, its packages cached under
# /var/cache/vasteron-wine-root; the worktree shown inside at the same path,
# and the tests built there in build/wine-debian<release>. Needs root.
#   source scripts/wine_root.sh
#   enter_wine_root RELEASE SCRIPT ARGS...   once per script, first: re-runs
#       SCRIPT ARGS... in a private mount namespace, which takes its mounts
#       with it when the script ends, however it ends; returns inside it
#   open_wine_root RELEASE       makes the root (once), mounts what it needs,
#       builds the tests; sets wine_root and wine_root_build (relative to the
#       worktree)
# Commands then run in it with: in_root "$wine_root" COMMAND...
wine_root_worktree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$wine_root_worktree/scripts/debian_root.sh"

enter_wine_root() {
  local release=$1
  shift
  debian_suite "$release" >/dev/null || { echo "no Debian release $release: 12 or 13" >&2; exit 2; }
  [ "$(id -u)" = 0 ] || { echo "a Debian root needs root" >&2; exit 2; }
  [ "${INSIDE_WINE_ROOT:-}" = 1 ] || exec env INSIDE_WINE_ROOT=1 unshare --mount --propagation private "$@"
}

open_wine_root() {
  local release=$1 suite cache log
  suite=$(debian_suite "$release")
  wine_root=/var/tmp/vasteron-wine-root-$release
  wine_root_build=build/wine-debian$release
  cache=/var/cache/vasteron-wine-root/$suite
  log=$wine_root_worktree/build/wine_root_$release.log
  if [ ! -e "$wine_root/.made" ]; then
    echo "making a Debian $release root in $wine_root, once; its log: $log"
    rm -rf --one-file-system "$wine_root"
    make_debian_root "$suite" "$wine_root" "$cache" >"$log" 2>&1 ||
      { echo "debootstrap failed: $(tail -n3 "$log")" >&2; exit 1; }
  fi
  cp /etc/resolv.conf "$wine_root/etc/resolv.conf"
  mount_root_systems "$wine_root" "$cache"
  mount -t tmpfs tmpfs "$wine_root/tmp"
  # The worktree, at the same path inside.
  mkdir -p "$wine_root$wine_root_worktree"
  mount --bind "$wine_root_worktree" "$wine_root$wine_root_worktree"
  if [ ! -e "$wine_root/.made" ]; then
    in_root "$wine_root" sh -c "cd '$wine_root_worktree' && apt-get update -qq && scripts/deps.sh test && scripts/deps.sh windows" \
      >>"$log" 2>&1 || { echo "installing the tools in the root failed: see $log" >&2; exit 1; }
    touch "$wine_root/.made"
  fi
  in_root "$wine_root" sh -c "cd '$wine_root_worktree' && cmake -S . -B $wine_root_build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVASTERON_WERROR=ON -DVASTERON_WINDOWS_BUILD='$wine_root_worktree/build/windows' >/dev/null &&
    cmake --build $wine_root_build -j\$(nproc) >/dev/null" || { echo "building the tests in the root failed" >&2; exit 1; }
}
