#!/usr/bin/env bash
# The tarball's game needs only what every Linux desktop has: the C library,
# no younger than Debian 11's (2.31), and the X client libraries its X
# driver links. The graphics library and the C++ runtime are inside it.
# Checked three ways: the libraries the program names, every library the
# system's loader would load for it (ldd), and the versions of the C
# library's symbols it asks for.
# usage: libraries_test.sh TARBALL
source "$(dirname "$0")/lib.sh"
tarball=$1

# What a Linux desktop is sure to have, written here (not read from the
# build): the C library's parts, which before 2.34 were libraries of their
# own, and the X client libraries.
C_LIBRARY="libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 ld-linux-x86-64.so.2"
X_LIBRARIES="libX11.so.6 libXext.so.6 libXcursor.so.1 libXpm.so.4 libXxf86vm.so.1"
OLDEST_C_LIBRARY=2.31

unpack_tarball "$tarball"
game=$unpacked/game/vasteron
listed() { grep -qxF "$1" <(tr ' ' '\n' <<<"$2"); }

needed=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || fail "readelf found no library the game needs"
for library in $needed; do
  listed "$library" "$C_LIBRARY $X_LIBRARIES" || fail "the game needs $library, which a desktop may not have"
done

# Beyond those, ldd may list only what the X client libraries need in turn
# on this system (libxcb and the like), and the kernel's own vDSO.
lds() {
  in_system ldd "$1" >"$work/ldd.out" || fail "ldd $1 failed: $(cat "$work/ldd.out")"
  awk '$2 == "=>" { print $1, $3 } $2 != "=>" { print $1, $1 }' "$work/ldd.out"
}
# ldd runs in a folder the system under test shares.
cd "$work"
lds "$game" >"$work/ldd"
grep -q 'not found' "$work/ldd" && fail "the loader cannot find: $(grep 'not found' "$work/ldd" | tr '\n' ' ')"
allowed="linux-vdso.so.1 $C_LIBRARY $X_LIBRARIES"
while read -r name path; do
  listed "$name" "$X_LIBRARIES" || continue
  lds "$path" >"$work/ldd_x"
  allowed="$allowed $(awk '{ print $1 }' "$work/ldd_x" | tr '\n' ' ')"
done <"$work/ldd"
brought=""
while read -r name path; do
  [ "${name#/}" = "$name" ] || name=${name##*/}
  listed "$name" "$allowed" || fail "ldd lists $name ($path), which neither the C library nor the X client libraries bring"
  listed "$name" "linux-vdso.so.1 $needed" || brought="$brought $name"
done <"$work/ldd"

# The symbol versions it asks for: the C library's, none past 2.31, and
# none of the C++ runtime's or the compiler's own (GLIBCXX_, CXXABI_, GCC_).
readelf -V --wide "$game" >"$work/versions"
for library in $(sed -n 's/.*File: \([^ ]*\).*/\1/p' "$work/versions"); do
  listed "$library" "$C_LIBRARY $X_LIBRARIES" || fail "the game asks for versions of $library's symbols"
done
others=$(grep -o 'Name: [A-Z_]*[0-9][0-9.]*' "$work/versions" | awk '{ print $2 }' | grep -v '^GLIBC_' | sort -u || true)
[ -z "$others" ] || fail "the game asks for symbol versions beyond the C library's: $(echo $others)"
newest=$(grep -o 'Name: GLIBC_[0-9.]*' "$work/versions" | sed 's/Name: GLIBC_//' | sort -V | tail -n1)
[ -n "$newest" ] || fail "readelf found no version of the C library's symbols"
[ "$(printf '%s\n%s\n' "$newest" "$OLDEST_C_LIBRARY" | sort -V | tail -n1)" = "$OLDEST_C_LIBRARY" ] \
  || fail "the game asks for the C library's version $newest, newer than $OLDEST_C_LIBRARY"
echo "PASS: the game needs $(echo $needed); ldd adds only what those X libraries need:$brought; C library symbols up to $newest"
