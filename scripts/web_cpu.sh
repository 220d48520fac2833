#!/usr/bin/env bash
# The processor time of the game's page a frame in Chromium, WebKitGTK and
# Firefox, beside the floor page's (bench/floor_page.cpp in the same page),
# at rest and flying, and the Linux game's with its X server beside them
# (bench/web_cpu.py says how it is measured). Builds what it measures:
# scripts/web_build.sh's site and the floor's program, and the Linux game in
# the painter's tree. Fails when the game's page takes more than 1.5 times
# its floor at rest, or 2 times flying, in Chromium.
#   scripts/web_cpu.sh [BROWSERS] [ROUNDS] [SECONDS]    (BROWSERS: chromium,webkit,firefox)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh browsers
scripts/web_build.sh >/dev/null
web=$PWD/build/web
cmake --build "$web/paint" -j"$(nproc)" --target vasteron >/dev/null
exec tests/web/run.sh bench/web_cpu.py "$web/site" "$web/game/bench/web/vasteron_floor.js" \
  "$web/game/bench/web/vasteron_floor.wasm" "$web/paint/vasteron" "$web/paint/data" "$@"
