#!/usr/bin/env bash
# Builds Vasteron and starts it, with the generated artwork as its working directory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DVASTERON_TESTS=OFF >/dev/null
cmake --build build/play -j"$(nproc)"
cd build/play/data
exec ../vasteron
