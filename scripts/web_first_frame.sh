#!/usr/bin/env bash
# How long the game's page takes from navigation to its first frame, served
# from this machine, in Chromium, WebKitGTK and Firefox (bench/web_first_frame.py
# says how it is measured). Builds the site and the tests' tools it reads the
# canvas with, in build/test.
#   scripts/web_first_frame.sh [BROWSERS] [ROUNDS]    (BROWSERS: chromium,webkit,firefox)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh browsers
scripts/web_build.sh >/dev/null
cmake -S . -B build/test >/dev/null
cmake --build build/test -j"$(nproc)" --target picture_check read_debug_text vasteron_data >/dev/null
exec tests/web/run.sh bench/web_first_frame.py "$PWD/build/web/site" build/test/tests/picture_check \
  build/test/tests/read_debug_text build/test/data/info_font_1.pcx "$@"
