#!/usr/bin/env bash
# An umbrella header including N headers, itself included by N sources ("umbrella"), or a chain
# of N headers each including the next ("chain"), read with include search and macro
# expansion: grows N, 2N, 4N and prints time, peak memory, output size and the growth per
# doubling. A benchmark, not a test.
# Usage: bench/grow_include_graphs.sh [N] [umbrella|chain] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-250}
KIND=${2:-umbrella}
bench_tools grow_include_graphs.sh "${3:-}"

gen() {
  local n=$1 dir=$2 i
  export GROW_INCLUDE_DIR=$dir # the include path below reads it
  if [ "$KIND" = chain ]; then
    for ((i = 0; i < n; i++)); do
      { echo "/** \\file */"
        [ $((i + 1)) -lt "$n" ] && echo "#include \"h$((i + 1)).h\""
        echo "#define M$i $i"
        echo "/** v$i. */ int v$i = M$i;"; } > "$dir/h$i.h"
    done
  else
    { echo "/** \\file */"
      for ((i = 0; i < n; i++)); do echo "#include \"h$i.h\""; done; } > "$dir/all.h"
    for ((i = 0; i < n; i++)); do
      printf '/** \\file */\n#define M%d %d\n/** v%d. */ extern int v%d;\n' $i $i $i $i > "$dir/h$i.h"
      printf '/** \\file */\n#include "all.h"\n/** w%d. */ int w%d = M%d;\n' $i $i $i > "$dir/s$i.c"
    done
  fi
}
grow_shape "include graphs ($KIND)" "$N" gen "SEARCH_INCLUDES = YES
INCLUDE_PATH = \$(GROW_INCLUDE_DIR)
MACRO_EXPANSION = YES"
