#!/usr/bin/env bash
# Highlights every VHDL file of a real corpus (the VHDL libraries that Debian's ghdl-common
# installs under /usr/lib/ghdl/src) on one thread and prints the megabytes per second, for the
# corpus and for the doubled corpus (every file twice); the ratio of the two times should be at
# most 2.2, and the rate at least 5 MB/s.
# A benchmark, not a test. Usage: bench/vhdl_highlight.sh --source [corpus directory]
set -euo pipefail
cd "$(dirname "$0")/.."
MODE=${1:---source}
CORPUS=${2:-/usr/lib/ghdl/src}
if [ "$MODE" != "--source" ]; then
  echo "vhdl_highlight.sh: unknown mode $MODE (known: --source)"
  exit 2
fi
if [ ! -d "$CORPUS" ]; then
  echo "vhdl_highlight.sh: no corpus at $CORPUS (install ghdl-common: bash scripts/deps.sh ghdl-common); nothing measured"
  exit 0
fi
mapfile -t FILES < <(find "$CORPUS" -type f \( -name '*.vhd' -o -name '*.vhdl' \) | sort)
if [ ${#FILES[@]} -eq 0 ]; then
  echo "vhdl_highlight.sh: no VHDL files under $CORPUS; nothing measured"
  exit 0
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF \
  -DQUORVEX_BENCH=ON >/dev/null
cmake --build build/bench -j4 --target bench_vhdl_highlight >/dev/null
BENCH=build/bench/bench_vhdl_highlight

single=$("$BENCH" "${FILES[@]}")
double=$("$BENCH" --double "${FILES[@]}")
echo "single: $single"
echo "double: $double"
s1=$(sed -n 's/.*: \([0-9.]*\) s,.*/\1/p' <<<"$single")
s2=$(sed -n 's/.*: \([0-9.]*\) s,.*/\1/p' <<<"$double")
awk -v a="$s1" -v b="$s2" 'BEGIN { if (a > 0) printf "double / single: %.2f\n", b / a }'
