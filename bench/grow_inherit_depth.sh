#!/usr/bin/env bash
# An inheritance chain A_i : A_{i-1} of depth N, one member each, inherited members listed
# apart: grows N, 2N, 4N and prints time, peak memory, output size and the growth per doubling.
# A benchmark, not a test.
# Usage: bench/grow_inherit_depth.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-200}
bench_tools grow_inherit_depth.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "/** A0. */ class A0 { public: /** m0. */ void m0(); };"
    for (i = 1; i < n; i++) printf "/** A%d. */ class A%d : public A%d { public: /** m%d. */ void m%d(); };\n", i, i, i - 1, i, i
  }' > "$2/chain.h"
}
grow_shape "inheritance depth" "$N" gen "INLINE_INHERITED_MEMB = NO"
