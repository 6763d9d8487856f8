#!/usr/bin/env bash
# One Markdown page of N plain 80-character lines of words alone (no punctuation, no empty
# line; its XML program listing reads them as one declaration): grows N, 2N, 4N and prints
# time, peak memory, output size and the growth per doubling. A benchmark, not a test.
# Usage: bench/grow_md_page.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-3500}
bench_tools grow_md_page.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++)
      printf "Line number %07d of the page with words and more words of plain text to fill it\n", i
  }' > "$2/page.md"
}
grow_shape "markdown page" "$N" gen "FILE_PATTERNS = *.md"
