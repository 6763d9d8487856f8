#!/usr/bin/env bash
# Runs the whole input phase over a large real tree, by default the C++ library headers of the
# installed g++, and prints the figures: files and bytes, the seconds of "Parsing files", of each
# pass (slowest first) and of the whole input phase, the peak memory and the lookup-cache line.
# A benchmark, not a test.
# Usage: bench/cpp_headers.sh [tree] [quorvex binary]
#        bench/cpp_headers.sh --synthetic N [quorvex binary]
# The second form generates a tree that stresses the passes meeting many members of one name:
# one namespace with N overloads of one function (declared in a header, defined in a source
# file) and N classes that each declare size() and define it out of line. Run it at two sizes
# (say 1000 and 5000) to see how the member passes grow.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SYNTHETIC=
if [ "${1:-}" = "--synthetic" ]; then
  SYNTHETIC=${2:-}
  if ! [[ "$SYNTHETIC" =~ ^[1-9][0-9]*$ ]]; then
    echo "cpp_headers.sh: --synthetic needs a positive count, e.g. --synthetic 1000"
    exit 2
  fi
  shift 2
  set -- "" "$@"
fi
GXX_MAJOR=$(g++ -dumpversion 2>/dev/null | cut -d. -f1 || true)
TREE=${1:-/usr/include/c++/${GXX_MAJOR:-12}}
if [ -z "$SYNTHETIC" ] && [ ! -d "$TREE" ]; then
  echo "cpp_headers.sh: $TREE does not exist; nothing measured"
  exit 0
fi
. "$ROOT/bench/common.sh"
bench_tools cpp_headers.sh "${2:-}"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
if [ -n "$SYNTHETIC" ]; then
  TREE=$WORK/tree
  mkdir -p "$TREE"
  awk -v n="$SYNTHETIC" -v dir="$TREE" 'BEGIN {
    h = dir "/overloads.h"; c = dir "/overloads.cpp"
    print "namespace N {" > h
    for (i = 0; i < n; i++) print "struct A" i " { int v; };" > h
    for (i = 0; i < n; i++) print "void f(A" i " &a);" > h
    print "}" > h
    print "#include \"overloads.h\"" > c
    for (i = 0; i < n; i++) print "void N::f(A" i " &a) { a.v = " i "; }" > c
    h = dir "/classes.h"; c = dir "/classes.cpp"
    for (i = 0; i < n; i++) print "class C" i " { public: int size() const; int m; };" > h
    print "#include \"classes.h\"" > c
    for (i = 0; i < n; i++) print "int C" i "::size() const { return m; }" > c
  }'
fi
cat > "$WORK/Revororu" <<CFG
INPUT             = $TREE
RECURSIVE         = YES
FILE_PATTERNS     = *
EXTENSION_MAPPING = no_extension=C++
EXTRACT_ALL       = YES
EXTRACT_PRIVATE   = YES
EXTRACT_STATIC    = YES
OUTPUT_DIRECTORY  = $WORK/out
GENERATE_HTML     = NO
GENERATE_LATEX    = NO
GENERATE_RTF      = NO
GENERATE_MAN      = NO
GENERATE_XML      = NO
GENERATE_DOCBOOK  = NO
GENERATE_AUTOGEN_DEF = NO
GENERATE_PERLMOD  = NO
WARNINGS          = NO
CFG
files=$(find "$TREE" -type f | wc -l)
bytes=$(find "$TREE" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
echo "tree:  $TREE"
echo "files: $files, bytes: $bytes"
echo "binary: $BIN"
cd "$WORK"
/usr/bin/time -v -o "$WORK/time.txt" "$BIN" -d time Revororu >"$WORK/out.txt" 2>"$WORK/err.txt" || {
  echo "cpp_headers.sh: quorvex failed:"
  tail -20 "$WORK/err.txt"
  exit 1
}
# "Spent N seconds in <step>" lines of the summary; the summary goes on with the output steps,
# and the input phase ends with its step that adds the members to the index pages
awk '/^Spent [0-9.]+ seconds in / && !done {
       n = $2; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print n "\t" $0
       if ($0 ~ /^Adding members to index pages/) done = 1 }' "$WORK/out.txt" \
  > "$WORK/steps.txt"
parse=$(awk -F'\t' '$2 ~ /^Parsing files/ {print $1}' "$WORK/steps.txt")
total=$(awk -F'\t' '{s += $1} END {printf "%.3f", s}' "$WORK/steps.txt")
echo "Parsing files: ${parse:-?} s"
echo "input phase:   $total s"
echo "passes, slowest first:"
awk -F'\t' '$2 !~ /^Parsing files/' "$WORK/steps.txt" | sort -t$'\t' -k1,1 -g -r |
  awk -F'\t' '{printf "  %8.3f s  %s\n", $1, $2}'
grep -E "Maximum resident set size" "$WORK/time.txt" | sed 's/^\s*/peak memory: /'
grep -E "lookup cache used" "$WORK/out.txt" | sed -E "s/^[0-9.]+ sec: //" || echo "lookup cache: no line printed"
