#!/bin/bash
# Builds the markup parser benchmark in release mode and runs it.
# Usage: bench/docparser.sh [megabytes of comment text, default 24]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF \
  -DQUORVEX_BENCH=ON >/dev/null
cmake --build build/bench -j4 --target bench_docparser >/dev/null
build/bench/bench_docparser "${1:-24}"
