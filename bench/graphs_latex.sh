#!/usr/bin/env bash
# Class diagrams for LaTeX without the graph tool, over a real tree: two runs with HAVE_DOT off
# and GENERATE_LATEX on (PDF pictures through epstopdf), the second over the unchanged output.
# Prints per run the wall and CPU time, the peak memory, the seconds spent waiting for
# epstopdf and the pictures written; the second run should convert nothing.
# A benchmark, not a test.
# Usage: bench/graphs_latex.sh [tree] [quorvex binary]
#   The tree defaults to java.util (with its sub-packages) of java.base from the installed
#   openjdk-17-source.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools graphs_latex.sh "${2:-}"
if ! command -v epstopdf >/dev/null; then
  echo "graphs_latex.sh: epstopdf missing (Debian package texlive-font-utils); nothing measured"
  exit 0
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
TREE=${1:-}
if [ -z "$TREE" ]; then
  ZIP=
  for z in /usr/lib/jvm/openjdk-17/lib/src.zip /usr/lib/jvm/java-17-openjdk-amd64/lib/src.zip; do
    if [ -f "$z" ]; then ZIP=$z; break; fi
  done
  if [ -z "$ZIP" ]; then
    echo "graphs_latex.sh: no tree given and openjdk-17-source is not installed; nothing measured"
    exit 0
  fi
  python3 - "$ZIP" "$WORK/tree" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for n in z.namelist():
        if n.startswith("java.base/java/util/") and n.endswith(".java"):
            z.extract(n, sys.argv[2])
PY
  TREE=$WORK/tree/java.base/java/util
fi
if [ ! -d "$TREE" ]; then
  echo "graphs_latex.sh: $TREE does not exist; nothing measured"
  exit 0
fi

cat > "$WORK/Revororu" <<CFG
INPUT             = $TREE
RECURSIVE         = YES
EXTENSION_MAPPING = no_extension=C++
EXTRACT_ALL       = YES
OUTPUT_DIRECTORY  = $WORK/out
HAVE_DOT          = NO
CLASS_DIAGRAMS    = YES
GENERATE_HTML     = NO
GENERATE_LATEX    = YES
USE_PDFLATEX      = YES
WARNINGS          = NO
CFG

echo "tree:   $TREE ($(find "$TREE" -type f | wc -l) files)"
echo "binary: $BIN"
cd "$WORK"
for run in first second; do
  /usr/bin/time -v -o "$WORK/time.txt" "$BIN" -d time Revororu >"$WORK/out.txt" 2>"$WORK/err.txt" || {
    echo "graphs_latex.sh: quorvex failed on the $run run:"
    tail -20 "$WORK/err.txt"
    exit 1
  }
  wall=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time.txt")
  user=$(sed -n 's/^\s*User time (seconds): //p' "$WORK/time.txt")
  sys=$(sed -n 's/^\s*System time (seconds): //p' "$WORK/time.txt")
  peak=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$WORK/time.txt")
  tools=$(sed -n 's/^(of which \([0-9.]*\) seconds waiting for external tools.*/\1/p' "$WORK/out.txt")
  eps=$(find "$WORK/out/latex" -name '*.eps' 2>/dev/null | wc -l)
  pdf=$(find "$WORK/out/latex" -name '*.pdf' 2>/dev/null | wc -l)
  newer=$(find "$WORK/out/latex" -name '*.pdf' -newer "$WORK/Revororu" 2>/dev/null | wc -l)
  echo "$run run: wall $wall, cpu ${user}s user + ${sys}s system, peak ${peak} kB"
  echo "  waiting for epstopdf: ${tools:-?} s; pictures: $eps EPS, $pdf PDF ($newer made by this run)"
  if [ "$eps" -gt 0 ] && [ -n "$tools" ] && [ "$newer" -gt 0 ]; then
    awk -v t="$tools" -v n="$newer" 'BEGIN { printf "  epstopdf per picture: %.3f s\n", t / n }'
  fi
  grep -c "epstopdf" "$WORK/err.txt" >/dev/null && grep "epstopdf" "$WORK/err.txt" | head -3 || true
  touch "$WORK/Revororu" # pictures made by the next run are newer than this
  sleep 1
done
