#!/usr/bin/env bash
# Times the highlighting of one large C++ source: generates a file of N lines (classes with
# members, calls, comments, strings, includes) and a project that documents it with
# SOURCE_BROWSER, runs quorvex with "-d time", and prints the seconds of the source-page step
# and the peak memory, for the full size and for half of it. Highlighting should be linear:
# the full size should take at most 2.2 times as long as the half.
# A benchmark, not a test. Usage: bench/highlight_large.sh [lines] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
LINES=${1:-200000}
. "$ROOT/bench/common.sh"
bench_tools highlight_large.sh "${2:-}"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Writes a source of about $2 lines to $1: blocks of 20 lines, each a documented class with a
# base, its members, and a member definition with calls, literals and comments.
generate() {
  awk -v lines="$2" 'BEGIN {
    print "#include \"shapes.h\""
    print "#include <string>"
    print ""
    print "/** The root of every generated class. */"
    print "class Root"
    print "{"
    print "public:"
    print "  /** Starts again. */"
    print "  void reset();"
    print "};"
    n = 10
    for (i = 0; n + 20 <= lines; i++) {
      printf "/** Shape number %d, with a base. */\n", i
      printf "class Shape%d : public Root\n", i
      print  "{"
      print  "public:"
      print  "  /** Its area, in square units. */"
      print  "  int area(int scale) const;"
      print  "  const char *name = \"shape /* not a comment */\";"
      print  "};"
      print  ""
      printf "int Shape%d::area(int scale) const\n", i
      print  "{"
      print  "  reset(); // start from a clean state"
      printf "  Shape%d *other = nullptr;\n", i
      print  "  /* a block comment"
      print  "     over two lines */"
      print  "  if (other != nullptr && scale > 0)"
      print  "    return other->area(scale - 1) + static_cast<int>(1.5 * scale);"
      printf "  char c = %s;\n", "'\''x'\''"
      printf "  return scale * %d + (c == 0x20 ? 1 : 0);\n", i
      print  "}"
      n += 20
    }
    while (n < lines) { print "// filler"; n++ }
  }' > "$1"
}

# Runs one project over a source of $1 lines, prints its figures and leaves the seconds of the
# source-page step in SECS.
SECS=0
measure() {
  local n=$1 dir="$WORK/$1"
  mkdir -p "$dir"
  generate "$dir/shapes.cpp" "$n"
  printf '/** \\file\n *  The shapes. */\nclass Root;\n' > "$dir/shapes.h"
  cat > "$dir/Revororu" <<CFG
INPUT             = shapes.h shapes.cpp
SOURCE_BROWSER    = YES
OUTPUT_DIRECTORY  = out
GENERATE_HTML     = YES
GENERATE_LATEX    = NO
WARNINGS          = NO
CFG
  (cd "$dir" && /usr/bin/time -v -o time.txt "$BIN" -d time Revororu >out.txt 2>err.txt) || {
    echo "highlight_large.sh: quorvex failed on $n lines:"
    tail -20 "$dir/err.txt"
    exit 1
  }
  local peak wall
  SECS=$(awk '/^Spent [0-9.]+ seconds in Generating file sources/ {print $2}' "$dir/out.txt")
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$dir/time.txt")
  echo "$(wc -l < "$dir/shapes.cpp") lines: source pages ${SECS:-?} s, whole run $wall, peak memory ${peak:-?} KiB"
  SECS=${SECS:-0}
  rm -rf "$dir"
}

echo "binary: $BIN"
measure $((LINES / 2))
half=$SECS
measure "$LINES"
full=$SECS
awk -v h="$half" -v f="$full" 'BEGIN {
  if (h > 0) printf "full / half: %.2f (linear when at most 2.2)\n", f / h
  else print "full / half: the half took no measurable time"
}'
