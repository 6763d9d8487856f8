#!/usr/bin/env bash
# Reads the VHDL library sources that Debian's ghdl-common installs (the IEEE, std, Synopsys
# and UPF packages, VHDL-87 to 2008) with every output off, and prints the number of files and
# bytes, the seconds of "Parsing files" and of the whole input phase (the sum of the steps that
# -d time reports; with no output written that is the input phase), and the wall time, CPU
# time and peak memory. With --double the same runs over two copies of the tree. Installs
# ghdl-common when it is missing. A benchmark, not a test.
# Usage: bench/vhdl_corpus.sh [--double] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
DOUBLE=0
if [ "${1:-}" = "--double" ]; then
  DOUBLE=1
  shift
fi
bench_tools vhdl_corpus.sh "${1:-}"

if ! dpkg-query -W -f='${Status}' ghdl-common 2>/dev/null | grep -q "install ok installed"; then
  bash "$ROOT/scripts/deps.sh" ghdl-common || true
fi
mapfile -t FILES < <(dpkg -L ghdl-common 2>/dev/null | grep -E '\.vhdl$' || true)
if [ "${#FILES[@]}" -eq 0 ]; then
  echo "vhdl_corpus.sh: the sources of ghdl-common are not here; nothing measured"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
copies=1
[ "$DOUBLE" -eq 1 ] && copies=2
for c in $(seq 1 $copies); do
  for f in "${FILES[@]}"; do
    rel=${f#/usr/lib/ghdl/src/}
    mkdir -p "$WORK/tree$c/$(dirname "$rel")"
    cp "$f" "$WORK/tree$c/$rel"
  done
done
cat > "$WORK/cfg" <<CFG
INPUT                = $WORK/tree1 $( [ "$DOUBLE" -eq 1 ] && echo "$WORK/tree2" )
RECURSIVE            = YES
FILE_PATTERNS        = *.vhdl
OPTIMIZE_OUTPUT_VHDL = YES
EXTRACT_ALL          = YES
INHERIT_DOCS         = NO
HIDE_SCOPE_NAMES     = YES
EXTRACT_PRIVATE      = YES
EXTRACT_PACKAGE      = YES
ENABLE_PREPROCESSING = NO
GENERATE_HTML        = NO
GENERATE_LATEX       = NO
GENERATE_RTF         = NO
GENERATE_MAN         = NO
GENERATE_XML         = NO
GENERATE_DOCBOOK     = NO
OUTPUT_DIRECTORY     = $WORK/out
WARNINGS             = NO
CFG

files=$(find "$WORK"/tree* -name '*.vhdl' -type f | wc -l)
bytes=$(find "$WORK"/tree* -name '*.vhdl' -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
echo "tree: ghdl-common sources x$copies, $files files, $bytes bytes"
(cd "$WORK" && /usr/bin/time -f "%e %U %S %M" -o "$WORK/time" "$BIN" -d time "$WORK/cfg" \
  > "$WORK/log" 2>&1) || echo "vhdl_corpus.sh: the run failed (status $?)"
parse=$(sed -n 's/^Spent \([0-9.]*\) seconds in Parsing files.*/\1/p' "$WORK/log" | head -1)
input=$(sed -n 's/^Spent \([0-9.]*\) seconds in .*/\1/p' "$WORK/log" | awk '{ s += $1 } END { printf "%.3f", s }')
read -r wall user sys mem < "$WORK/time"
echo "parsing files: ${parse:-?} s, input phase: $input s"
awk -v w="$wall" -v u="$user" -v s="$sys" -v m="$mem" \
  'BEGIN { printf "wall %.2fs, cpu %.2fs, peak %d KB\n", w, u + s, m }'
