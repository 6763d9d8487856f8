#!/bin/bash
# Builds the tag-file reader benchmark in release mode and runs it on a generated tag file.
# Usage: bench/tagreader.sh [compounds, default 10000] [members, default 200000]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF \
  -DQUORVEX_BENCH=ON >/dev/null
cmake --build build/bench -j4 --target bench_tagreader >/dev/null
build/bench/bench_tagreader "${1:-10000}" "${2:-200000}"
