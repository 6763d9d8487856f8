#!/usr/bin/env bash
# One enum of N documented values, with INLINE_SOURCES on and off: prints the cpu seconds of
# each and their ratio, for each N given (by default 100000 and 1000000). A body whose inline
# source costs the square of its length shows a ratio that grows with N. A benchmark, not a
# test.
# Usage: bench/grow_inline_sources.sh [quorvex binary] [N...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools grow_inline_sources.sh "${1:-}"
shift || true
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(100000 1000000)
LIMIT=${LIMIT:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in "${SIZES[@]}"; do
  rm -rf "$work/src"
  mkdir -p "$work/src"
  awk -v n="$n" 'BEGIN {
    print "/** @file */"
    print "/** The values. */"
    print "enum Big {"
    for (i = 0; i < n; i++) printf "  V%d, ///< value %d\n", i, i
    print "};"
  }' > "$work/src/big.h"
  read -r on off < <(cpu_seconds_pair "$work" "$work/src" "INLINE_SOURCES = YES" \
                       "$work/src" "INLINE_SOURCES = NO" "$LIMIT")
  echo "enum of $n values: inline sources ${on}s, without ${off}s, ratio $(ratio "$on" "$off")"
done
