# Minimal Debian roots made with debootstrap, from the archive this machine's
# apt uses, and commands run in them. Sourced by the Linux build, which
# builds in a Debian 11 root, by its trial on four releases and by the
# fresh-machine trial of the README's commands:
#   source scripts/debian_root.sh
#   make_debian_root SUITE ROOT CACHE    debootstrap --variant=minbase, and apt's sources
#   mount_root_systems ROOT CACHE        /proc, /sys, /dev and apt's cache in ROOT
#   in_root ROOT COMMAND...              COMMAND run as root in ROOT, in a clean environment
#   remove_debian_root ROOT              every process running in ROOT ended, and ROOT removed
# Everything is done as root. Mounts are made only inside a private mount
# namespace (unshare --mount), so none outlives the script that made them.
# CACHE keeps the downloaded packages, so that roots in a row fetch each
# package once; it is locked while a root is made or apt runs.

# The archive's address as apt uses it here: that of the machine's own
# release, and of its security updates, or none.
debian_archive() {   # main|security
  local codename suffix=""
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  [ "$1" = security ] && suffix=-security
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    awk -v want="$codename$suffix" '$1 == want { print $2; exit }'
}

# Debian's releases by number, as the trial and the build name them.
debian_suite() {
  case "$1" in
    11) echo bullseye ;;
    12) echo bookworm ;;
    13) echo trixie ;;
    testing) echo forky ;;
    *) return 1 ;;
  esac
}

make_debian_root() {
  local suite=$1 root=$2 cache=$3 mirror security script=""
  mirror=$(debian_archive main)
  security=$(debian_archive security)
  [ -n "$mirror" ] || { echo "no Debian archive found in apt's sources" >&2; return 1; }
  # This machine's debootstrap may not know a release younger than its own;
  # testing is made as unstable is.
  [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=/usr/share/debootstrap/scripts/sid
  mkdir -p "$cache/debootstrap" "$cache/apt/partial" "$root"
  echo "debootstrap --variant=minbase $suite from $mirror${script:+ (by the script for ${script##*/})}"
  {
    flock 9
    debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$suite" "$root" "$mirror" $script
  } 9>"$cache/lock" || return 1
  rm -f "$root/etc/apt/sources.list"
  {
    printf 'Types: deb\nURIs: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' "$mirror"
    if [ "$suite" = forky ]; then
      # The mirror's Release file of testing carries a Valid-Until that has
      # lapsed; apt's check of it is off for this suite alone.
      echo "apt's Valid-Until check is off for $suite: the mirror's Release file has lapsed" >&2
      printf 'Suites: %s\nCheck-Valid-Until: no\n' "$suite"
    else
      printf 'Suites: %s %s-updates\n' "$suite" "$suite"
      [ -z "$security" ] || printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$security" "$suite"
    fi
  } >"$root/etc/apt/sources.list.d/debian.sources"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

mount_root_systems() {
  local root=$1 cache=$2
  # A root is a mount point of its own, as a machine's is.
  mount --bind "$root" "$root"
  mount --make-private "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mkdir -p "$cache/apt/partial"
  mount --bind "$cache/apt" "$root/var/cache/apt/archives"
  # apt downloads as its own user, as on a machine.
  chroot "$root" chown _apt:root /var/cache/apt/archives/partial
}

in_root() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb LC_ALL=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Installs PACKAGES in ROOT, without the recommended ones; the cache is locked meanwhile.
install_in_root() {
  local root=$1 cache=$2
  shift 2
  {
    flock 9
    in_root "$root" sh -c 'apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"' sh "$@"
  } 9>"$cache/lock"
}

# Ends every process whose root is ROOT and removes ROOT, staying on its file
# system: whatever is still mounted in it (seen only from a namespace that
# has ended, or not at all) is not walked into.
remove_debian_root() {   # ROOT
  local proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ] && kill -9 "${proc#/proc/}" 2>/dev/null || true
  done
  rm -rf --one-file-system "$1"
}
