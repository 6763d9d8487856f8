#!/bin/bash
# Builds the RTF merge benchmark in release mode and runs it: a generated document of the
# given size (megabytes, default 50) merged once in code page 1252 and once in code page 932.
# Usage: bench/rtfmerge.sh [megabytes] [work directory]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF \
  -DQUORVEX_BENCH=ON >/dev/null
cmake --build build/bench -j4 --target bench_rtfmerge >/dev/null
build/bench/bench_rtfmerge "${1:-50}" ${2:+"$2"}
