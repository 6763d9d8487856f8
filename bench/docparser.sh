#!/bin/bash
# Builds the markup parser benchmark in release mode and runs it.
# Usage: bench/docparser.sh [megabytes of comment text, default 24] [html [output file]]
# With "html" each comment is also written through the HTML visitor; the figure covers both.
# With an output file the HTML is kept there, so that two versions can be compared.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF \
  -DQUORVEX_BENCH=ON >/dev/null
cmake --build build/bench -j4 --target bench_docparser >/dev/null
build/bench/bench_docparser "${1:-24}" ${2:+"$2"} ${3:+"$3"}
