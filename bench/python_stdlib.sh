#!/usr/bin/env bash
# Documents Debian's Python standard library (the python3.11 library directory of
# libpython3.11-stdlib, *.py files only) with EXTRACT_ALL and the HTML output on, and prints
# the number of files and bytes, the seconds of "Parsing files", of every pass and phase
# (from -d time), the parse rate, the wall and CPU time and the peak memory. Skips when the
# tree is absent. A benchmark, not a test.
# Usage: bench/python_stdlib.sh [quorvex binary] [tree]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools python_stdlib.sh "${1:-}"

TREE=${2:-}
if [ -z "$TREE" ]; then
  TREE=$(dpkg -L libpython3.11-stdlib 2>/dev/null | grep -m1 -E '^/usr/lib/python3\.11$' || true)
fi
if [ -z "$TREE" ] || [ ! -d "$TREE" ]; then
  echo "python_stdlib.sh: the Python 3.11 standard library (libpython3.11-stdlib) is not here; nothing measured"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cat > "$WORK/cfg" <<CFG
INPUT            = $TREE
RECURSIVE        = YES
FILE_PATTERNS    = *.py
EXTRACT_ALL      = YES
EXTRACT_PRIVATE  = YES
GENERATE_HTML    = YES
GENERATE_LATEX   = NO
OUTPUT_DIRECTORY = $WORK/out
WARNINGS         = NO
CFG

files=$(find "$TREE" -name '*.py' -type f | wc -l)
bytes=$(find "$TREE" -name '*.py' -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
echo "tree: $TREE, $files files, $bytes bytes"
(cd "$WORK" && /usr/bin/time -f "%e %U %S %M" -o "$WORK/time" "$BIN" -d time "$WORK/cfg" \
  > "$WORK/log" 2>&1) || echo "python_stdlib.sh: the run failed (status $?)"
grep '^Spent ' "$WORK/log" || true
parse=$(sed -n 's/^Spent \([0-9.]*\) seconds in Parsing files.*/\1/p' "$WORK/log" | head -1)
read -r wall user sys mem < "$WORK/time"
if [ -n "$parse" ]; then
  awk -v b="$bytes" -v s="$parse" 'BEGIN { if (s > 0) printf "parsing: %.1f MB/s\n", b / s / 1e6 }'
fi
awk -v w="$wall" -v u="$user" -v s="$sys" -v m="$mem" \
  'BEGIN { printf "wall %.2fs, cpu %.2fs, peak %d KB\n", w, u + s, m }'
