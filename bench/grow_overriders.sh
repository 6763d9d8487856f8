#!/usr/bin/env bash
# N classes, each overriding the one virtual of a shared base: grows N, 2N, 4N and prints time,
# peak memory, output size and the growth per doubling.
# A benchmark, not a test.
# Usage: bench/grow_overriders.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-1000}
bench_tools grow_overriders.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "/** The base. */ class Base { public: /** Visit. */ virtual void v(); };"
    for (i = 0; i < n; i++) printf "/** Derived %d. */ class D%d : public Base { public: void v(); };\n", i, i
  }' > "$2/classes.h"
}
grow_shape "overriders of one virtual" "$N" gen
