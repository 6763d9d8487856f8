#!/usr/bin/env bash
# One function of N parameters, each documented by a @param line of its own: grows N, 2N, 4N
# and prints time, peak memory, output size and the growth per doubling. A benchmark, not a
# test.
# Usage: bench/grow_params.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-2000}
bench_tools grow_params.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "/** A function of many parameters."
    for (i = 0; i < n; i++) printf " * @param p%d the parameter number %d\n", i, i
    print " */"
    printf "void f("
    for (i = 0; i < n; i++) printf "%sint p%d", (i ? ", " : ""), i
    print ");"
  }' > "$2/params.h"
}
grow_shape "many @param" "$N" gen
