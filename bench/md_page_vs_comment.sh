#!/usr/bin/env bash
# The same text of plain 80-character lines as a Markdown page and as an @page comment in a
# header, at about 0.3, 0.75, 1.5 and 3 MB (or the line counts given): prints the cpu seconds
# of each and their ratio. A page that costs the square of its size shows a ratio that grows
# with it. A benchmark, not a test.
# Usage: bench/md_page_vs_comment.sh [quorvex binary] [lines...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools md_page_vs_comment.sh "${1:-}"
shift || true
LINES=("$@")
[ ${#LINES[@]} -gt 0 ] || LINES=(3750 9375 18750 37500)
LIMIT=${LIMIT:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++)
      printf "Line number %07d of the page with words and more words of plain text to fill it\n", i
  }'
}
for n in "${LINES[@]}"; do
  rm -rf "$work/md" "$work/c"
  mkdir -p "$work/md" "$work/c"
  text "$n" > "$work/md/page.md"
  { echo "/** @page long Long page"; text "$n"; echo " */"; } > "$work/c/page.h"
  read -r p c < <(cpu_seconds_pair "$work" "$work/md" "FILE_PATTERNS = *.md" "$work/c" "" "$LIMIT")
  kb=$(( $(wc -c < "$work/md/page.md") / 1024 ))
  echo "markdown ${kb} KB: page ${p}s, comment ${c}s, ratio $(ratio "$p" "$c")"
done
