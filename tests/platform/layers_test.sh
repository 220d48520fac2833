#!/usr/bin/env bash
# The layers of the game: a file of src/ includes only the game's headers of
# its own folder and of the folders below it, as docs/architecture.md draws
# them, so no include points up or across and nothing includes the frame that
# calls it. Prints the include graph of the folders, then fails on any
# include out of place.
#   layers_test.sh SRC_DIR                checks SRC_DIR
#   layers_test.sh --self-check SRC_DIR   checks that an include of each folder
#                                         a folder may not include, added to a
#                                         copy of SRC_DIR, is caught
set -euo pipefail

# The folders each folder may include besides its own, as the architecture
# page's arrows run (a layer may reach past the one below it). "." is src/
# itself, where the entry file lies. A folder missing here is a layer nobody
# has placed yet, and fails.
declare -A BELOW=(
  [.]="program flight_view instruments display drawing artwork world platform"
  [program]="flight_view instruments display drawing artwork world platform"
  [flight_view]="drawing display artwork world platform"
  [instruments]="drawing display artwork world platform"
  [drawing]="display artwork world platform"
  [display]="artwork world platform"
  [artwork]="world platform"
  [world]="platform"
  [platform]=""
  [platform/posix]="platform"
  [platform/windows]="platform platform/common"
  [platform/web]="platform platform/common"
  [platform/common]=""
)

# Every quoted include of the game's files under `src`, one "folder file
# header" a line. A header named without a folder is one beside the file (or
# one the build makes), and counts as the file's own folder.
includes() {
  local src=$1 path header rel folder
  while IFS=: read -r path header; do
    rel=${path#"$src"/}
    folder=.
    [[ $rel == */* ]] && folder=${rel%/*}
    echo "$folder $rel $header"
  done < <(grep -r --include='*.cpp' --include='*.h' -o \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$src" |
           sed 's/:[^"]*"\([^"]*\)"$/:\1/' | sort)
}

# Prints the graph, and "file: "header"" on standard error for each include
# out of place; returns 1 when there was one.
check() {
  local src=$1 status=0 folder rel header to
  declare -A edges=()
  while read -r folder rel header; do
    to=$folder
    [[ $header == */* ]] && to=${header%/*}
    edges["$folder -> $to"]=$(( ${edges["$folder -> $to"]:-0} + 1 ))
    if [[ -z ${BELOW[$folder]+placed} ]]; then
      echo "$rel: \"$header\"  <- src/$folder is no layer of docs/architecture.md's" >&2
      status=1
    elif [[ $to != "$folder" && " ${BELOW[$folder]} " != *" $to "* ]]; then
      echo "$rel: \"$header\"  <- src/$folder may not include src/$to: it is not below it" >&2
      status=1
    fi
  done < <(includes "$src")
  printf '%s\n' "${!edges[@]}" | sort | while read -r edge; do
    echo "$edge (${edges[$edge]})"
  done
  return $status
}

if [[ ${1:-} == --self-check ]]; then
  src=$2
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cp -r "$src" "$scratch/src"
  check "$scratch/src" >/dev/null || { echo "the tree given fails already"; exit 1; }
  tried=0
  for folder in "${!BELOW[@]}"; do
    # The folder's first source (or header), made to include a header of
    # each folder it may not include.
    file=$(find "$scratch/src/$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort | head -1)
    [[ -n $file ]] || { echo "FAIL: src/$folder has no file to try"; exit 1; }
    for to in "${!BELOW[@]}"; do
      [[ $to == "$folder" || " ${BELOW[$folder]} " == *" $to "* ]] && continue
      header=$(cd "$scratch/src" && find "$to" -maxdepth 1 -name '*.h' | sort | head -1)
      [[ -n $header ]] || continue   # nothing there to include: src/ itself
      cp "$file" "$file.kept"
      printf '#include "%s"\n' "$header" >>"$file"
      if check "$scratch/src" >/dev/null 2>&1; then
        echo "FAIL: \"$header\" included from ${file#"$scratch/src"/} was not caught"
        exit 1
      fi
      mv "$file.kept" "$file"
      tried=$(( tried + 1 ))
    done
  done
  # And a folder the layers do not name.
  mkdir "$scratch/src/sound"
  printf '#include "world/records.h"\n' >"$scratch/src/sound/engine_hum.cpp"
  if check "$scratch/src" >/dev/null 2>&1; then
    echo "FAIL: a file of a folder that is no layer was not caught"
    exit 1
  fi
  echo "each of $tried includes out of place, added to a copy of the tree, was caught, and so was a folder that is no layer"
  exit 0
fi

check "$1"
