#!/usr/bin/env bash
# N functions, each copying the documentation of the one before it with \copydoc: grows N,
# 2N, 4N and prints time, peak memory, output size and the growth per doubling.
# A benchmark, not a test.
# Usage: bench/grow_copydoc_chain.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-250}
bench_tools grow_copydoc_chain.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "/** \\file */"
    print "/** The first function: a paragraph of its own. */"
    print "void f0();"
    for (i = 1; i < n; i++) printf "/** \\copydoc f%d */\nvoid f%d();\n", i - 1, i
  }' > "$2/chain.h"
}
grow_shape "copydoc chain" "$N" gen
