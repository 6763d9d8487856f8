#!/usr/bin/env bash
# Inline patterns that open what nothing closes (image and link openers, nested brackets,
# angle targets, emphasis markers), each repeated to two sizes, in a comment and as a
# Markdown page, against plain text of the same size: prints the cpu seconds of each. A
# pattern searched again from every opener costs four times as much at twice the size. A
# benchmark, not a test.
# Usage: bench/md_inline_patterns.sh [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools md_inline_patterns.sh "${1:-}"
LIMIT=${LIMIT:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# pattern NAME N: the text of N repetitions
pattern() {
  awk -v p="$1" -v n="$2" 'function rep(s, k,   r, i) { r = ""; for (i = 0; i < k; i++) r = r s; return r }
  BEGIN {
    if (p == "image")      t = rep("![[]()", n)
    else if (p == "paren") t = rep("[ (](", n)
    else if (p == "nested") t = rep("[", n) "a" rep("]", n)
    else if (p == "open")  t = rep("[a", n)
    else if (p == "angle") t = rep("[a](<b", n)
    else if (p == "under") t = rep("[ a_", n)
    else if (p == "stars") t = rep("*", n) "a" rep("*", n)
    else                   t = rep("a", n)
    print t
  }'
}
measure() { # NAME N: page and comment seconds
  local name=$1 n=$2 p c
  rm -rf "$work/md" "$work/c"
  mkdir -p "$work/md" "$work/c"
  pattern "$name" "$n" > "$work/md/page.md"
  { echo "/** @page p Page"; cat "$work/md/page.md"; echo " */"; } > "$work/c/page.h"
  read -r p c < <(cpu_seconds_pair "$work" "$work/md" "FILE_PATTERNS = *.md" "$work/c" "" "$LIMIT")
  echo "$name x$n ($(( $(wc -c < "$work/md/page.md") / 1024 )) KB): page ${p}s, comment ${c}s"
}
for spec in "image 40000 160000" "paren 40000 160000" "nested 25000 100000" "open 32500 130000" \
  "angle 30000 120000" "under 25000 100000" "stars 20000 80000" "plain 240000 960000"; do
  set -- $spec
  measure "$1" "$2"
  measure "$1" "$3"
done
