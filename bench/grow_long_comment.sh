#!/usr/bin/env bash
# One comment block of N paragraphs on a page (and, with "sections", N \section commands):
# grows N, 2N, 4N and prints time, peak memory, output size and the growth per doubling.
# A benchmark, not a test.
# Usage: bench/grow_long_comment.sh [N] [paragraphs|sections] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-16000}
KIND=${2:-paragraphs}
bench_tools grow_long_comment.sh "${3:-}"

gen() {
  awk -v n="$1" -v kind="$KIND" 'BEGIN {
    print "/** @mainpage Long"
    for (i = 0; i < n; i++) {
      if (kind == "sections") printf " @section s%d Section %d\n", i, i
      printf " Paragraph %d of the page, a line of plain words.\n\n", i
    }
    print " */"
  }' > "$2/long.h"
}
grow_shape "long comment ($KIND)" "$N" gen
