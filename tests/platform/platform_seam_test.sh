#!/usr/bin/env bash
# The platform seam: outside src/platform/, a file of the game includes no
# system header but the library's allegro.h and the C++ standard library's;
# the seam's own headers include nothing of the system either, only the files
# of a system's folder under src/platform/ do (and common/, plain C++ that
# more than one side builds on). And each seam header has one file on each
# side, NAME_posix.cpp, NAME_windows.cpp and NAME_web.cpp, so that no call is
# given on one system alone. Lists the system headers each file includes,
# then fails on any out of place, or on a seam header or side file astray.
#   platform_seam_test.sh SRC_DIR          checks SRC_DIR
#   platform_seam_test.sh --self-check SRC_DIR
#                                          checks that a system header added
#                                          to a copy of SRC_DIR is caught, and
#                                          a side's file taken away or astray
set -euo pipefail

# The C++17 standard library's headers, transcribed from the standard's lists
# of C++ library headers and C++ headers for C library facilities.
STANDARD_HEADERS=" algorithm any array atomic bitset cassert ccomplex cctype cerrno cfenv cfloat
charconv chrono cinttypes ciso646 climits clocale cmath codecvt complex condition_variable
csetjmp csignal cstdalign cstdarg cstdbool cstddef cstdint cstdio cstdlib cstring ctgmath ctime
cuchar cwchar cwctype deque exception execution filesystem forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator limits list locale map memory
memory_resource mutex new numeric optional ostream queue random ratio regex scoped_allocator set
shared_mutex sstream stack stdexcept streambuf string string_view strstream system_error thread
tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector "
STANDARD_HEADERS=$(echo $STANDARD_HEADERS)
STANDARD_HEADERS=" $STANDARD_HEADERS "

# Prints "file: header" for each header in <> that `file` may not include;
# returns 1 when there was one.
check() {
  local src=$1 status=0 file rel header
  while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$file"); do
      echo "$rel: <$header>"
      case $rel in
        platform/common/*) ;;       # plain C++ that sides share: no system of its own
        platform/*/*) continue ;;   # a system's own files: anything of that system
      esac
      [[ $header == allegro.h ]] && continue
      [[ $STANDARD_HEADERS == *" $header "* ]] && continue
      echo "  ^ not allowed here: only src/platform/<system>/ may include it" >&2
      status=1
    done
  done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  return $status
}

SIDES="posix windows web"

# Says on standard error which seam header lacks its file on a side, and which
# file of a side gives no header of the seam or of its own folder (the
# Windows side's window_messages); returns 1 when there was one.
check_sides() {
  local src=$1 status=0 header name side file
  for header in "$src"/platform/*.h; do
    name=$(basename "$header" .h)
    for side in $SIDES; do
      [[ -f $src/platform/$side/${name}_$side.cpp ]] && continue
      echo "platform/$name.h: no platform/$side/${name}_$side.cpp gives it on that side" >&2
      status=1
    done
  done
  for side in $SIDES; do
    for file in "$src"/platform/$side/*.cpp; do
      name=$(basename "$file" .cpp)
      name=${name%_"$side"}
      [[ -f $src/platform/$name.h || -f $src/platform/$side/$name.h ]] && continue
      echo "platform/$side/$(basename "$file"): gives no header of the seam or of its folder" >&2
      status=1
    done
  done
  return $status
}

if [[ ${1:-} == --self-check ]]; then
  src=$2
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp -r "$src" "$scratch/src"
  { check "$scratch/src" && check_sides "$scratch/src"; } >/dev/null ||
    { echo "the tree given fails already"; exit 1; }
  # Each seam header's file taken from each side in turn, and a file astray.
  sides_tried=0
  for header in "$scratch/src"/platform/*.h; do
    name=$(basename "$header" .h)
    for side in $SIDES; do
      file=$scratch/src/platform/$side/${name}_$side.cpp
      mv "$file" "$file.kept"
      if check_sides "$scratch/src" 2>/dev/null; then
        echo "FAIL: platform/$name.h without ${name}_$side.cpp was not caught"
        exit 1
      fi
      mv "$file.kept" "$file"
      sides_tried=$(( sides_tried + 1 ))
    done
  done
  printf 'int Engine_Hum();\n' >"$scratch/src/platform/posix/engine_hum_posix.cpp"
  if check_sides "$scratch/src" 2>/dev/null; then
    echo "FAIL: platform/posix/engine_hum_posix.cpp, giving no header, was not caught"
    exit 1
  fi
  rm "$scratch/src/platform/posix/engine_hum_posix.cpp"
  # The first header and the first source of each folder, seam headers too,
  # each given a system header in turn.
  declare -A tried
  while IFS= read -r -d '' file; do
    rel=${file#"$scratch/src"/}
    [[ $rel == platform/*/* && $rel != platform/common/* ]] && continue
    kind="$(dirname "$rel") ${rel##*.}"
    [[ -n ${tried[$kind]:-} ]] && continue
    tried[$kind]=1
    cp "$file" "$file.kept"
    printf '#include <unistd.h>\n' >>"$file"
    if check "$scratch/src" >/dev/null 2>&1; then
      echo "FAIL: <unistd.h> added to $rel was not caught"
      exit 1
    fi
    mv "$file.kept" "$file"
  done < <(find "$scratch/src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  echo "a system header added to the first header and source of each of ${#tried[@]} folders was caught;"
  echo "so was each of $sides_tried side files of the seam taken away, and a side file giving no header"
  exit 0
fi

status=0
check "$1" || status=1
check_sides "$1" || status=1
exit $status
