#!/usr/bin/env bash
# N functions each calling three others, with call graphs, the source browser and both relation
# lists: grows N, 2N, 4N and prints time, peak memory, output size and the growth per doubling.
# Needs dot (Debian package graphviz); with GROW_DOT_PATH set, the dot found in that directory
# is run instead (a stub that does nothing measures the program's own share).
# A benchmark, not a test.
# Usage: bench/grow_call_graphs.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-400}
bench_tools grow_call_graphs.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "/** \\file */"
    for (i = 0; i < n; i++) printf "/** f%d. */ void f%d();\n", i, i
    for (i = 0; i < n; i++) printf "void f%d() { f%d(); f%d(); f%d(); }\n", i, (i + 1) % n, (i * 7 + 3) % n, (i * 13 + 5) % n
  }' > "$2/calls.c"
}
grow_shape "call graphs" "$N" gen "${GROW_DOT_PATH:+DOT_PATH = $GROW_DOT_PATH
}HAVE_DOT = YES
CALL_GRAPH = YES
SOURCE_BROWSER = YES
REFERENCED_BY_RELATION = YES
REFERENCES_RELATION = YES"
