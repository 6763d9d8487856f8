#!/usr/bin/env bash
# Reads the VHDL library sources that Debian's ghdl-common installs (the IEEE, std, Synopsys
# and UPF packages, VHDL-87 to 2008) with every output off, and prints the number of files and
# bytes, the seconds of "Parsing files" and of the whole input phase (the sum of the steps that
# -d time reports; with no output written that is the input phase), and the wall time, CPU
# time and peak memory. With --double the same runs over two copies of the tree. Installs
# ghdl-common when it is missing. A benchmark, not a test.
# With --synthetic N a generated design instead (see below).
# With --full the whole documentation instead (see below): the tree, the doubled tree and a
# synthetic design of 2000 entities (VHDL_SYNTHETIC=N for another size), with the goals.
# Usage: bench/vhdl_corpus.sh [--double | --synthetic N | --full] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
DOUBLE=0
SYNTHETIC=0
FULL=0
if [ "${1:-}" = "--double" ]; then
  DOUBLE=1
  shift
elif [ "${1:-}" = "--full" ]; then
  FULL=1
  shift
elif [ "${1:-}" = "--synthetic" ]; then
  SYNTHETIC=${2:?--synthetic needs the number of entities}
  shift 2
fi
bench_tools vhdl_corpus.sh "${1:-}"

# find_corpus: FILES, the VHDL sources of ghdl-common (installed when missing); ends the
# benchmark when there are none.
find_corpus() {
  if ! dpkg-query -W -f='${Status}' ghdl-common 2>/dev/null | grep -q "install ok installed"; then
    bash "$ROOT/scripts/deps.sh" ghdl-common || true
  fi
  mapfile -t FILES < <(dpkg -L ghdl-common 2>/dev/null | grep -E '\.vhdl$' || true)
  if [ "${#FILES[@]}" -eq 0 ]; then
    echo "vhdl_corpus.sh: the sources of ghdl-common are not here; nothing measured"
    exit 0
  fi
}

# write_synthetic N DIR: a generated design of N entities in DIR (see --synthetic below).
write_synthetic() {
  awk -v n="$1" -v dir="$2" 'BEGIN {
    for (i = 0; i < n; i++) {
      f = sprintf("%s/e%d.vhd", dir, i)
      # only entities with higher numbers, so that the hierarchy has no circle; the last
      # ones instantiate the entity that ends the chain
      a = i + 1; b = i + 2; c = i + 3
      if (a >= n) a = n; if (b >= n) b = n; if (c >= n) c = n
      printf "entity e%d is\n  port (a, b : in bit; y : out bit; z : inout bit);\nend;\n", i > f
      printf "architecture rtl of e%d is\n", i > f
      printf "  component c%d port (a, b : in bit; y : out bit; z : inout bit); end component;\n", b > f
      printf "  component d%d port (a, b : in bit; y : out bit; z : inout bit); end component;\n", c > f
      printf "  for all : c%d use entity work.e%d(rtl);\nbegin\n", b, b > f
      printf "  u1 : entity work.e%d(rtl) port map (a, b, y, z);\n", a > f
      printf "  u2 : c%d port map (a, b, y, z);\n", b > f
      printf "  u3 : d%d port map (a, b, y, z);\nend;\n", c > f
      printf "configuration cfg%d of e%d is\n  for rtl\n    for u3 : d%d use entity work.e%d;\n    end for;\n  end for;\nend cfg%d;\n", i, i, c, c, i > f
      close(f)
    }
    f = sprintf("%s/e%d.vhd", dir, n)
    printf "entity e%d is\n  port (a, b : in bit; y : out bit; z : inout bit);\nend;\n", n > f
    close(f)
  }'
}

# copy_tree DIR COPIES: the ghdl-common sources, COPIES times, below DIR/tree1, DIR/tree2, ...
copy_tree() {
  local c f rel
  for c in $(seq 1 "$2"); do
    for f in "${FILES[@]}"; do
      rel=${f#/usr/lib/ghdl/src/}
      mkdir -p "$1/tree$c/$(dirname "$rel")"
      cp "$f" "$1/tree$c/$rel"
    done
  done
}

# timed_run LABEL DIR: runs the configuration DIR/cfg in DIR with -d time; prints the wall
# time, CPU time and peak memory, then the seconds of every progress step. Leaves the CPU
# seconds in CPU and the peak in KB in PEAK.
timed_run() {
  local label=$1 dir=$2 wall user sys mem
  (cd "$dir" && PATH="$dir/bin:$PATH" /usr/bin/time -f "%e %U %S %M" -o "$dir/time" \
    "$BIN" -d time "$dir/cfg" > "$dir/log" 2>&1) || echo "vhdl_corpus.sh: $label: the run failed (status $?)"
  read -r wall user sys mem < "$dir/time"
  CPU=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
  PEAK=$mem
  echo "$label: wall ${wall}s, cpu ${CPU}s, peak $mem KB"
  sed -n 's/^Spent \([0-9.]*\) seconds in \(.*\)/\1 \2/p' "$dir/log" |
    awk '{ t = $1; $1 = ""; printf "  %8.3f s %s\n", t, $0 }'
}

# the whole documentation: HTML with the search, the source browser, every entity, a tag file
full_config() {
  cat <<CFG
INPUT                = $2
RECURSIVE            = YES
FILE_PATTERNS        = $3
OPTIMIZE_OUTPUT_VHDL = YES
EXTRACT_ALL          = YES
SOURCE_BROWSER       = YES
SEARCHENGINE         = YES
GENERATE_TAGFILE     = $1/out/design.tag
HAVE_DOT             = $4
DOT_IMAGE_FORMAT     = svg
DOT_PATH             = $1/bin/
GENERATE_HTML        = YES
GENERATE_LATEX       = NO
GENERATE_RTF         = NO
GENERATE_MAN         = NO
GENERATE_XML         = NO
GENERATE_DOCBOOK     = NO
OUTPUT_DIRECTORY     = $1/out
WARNINGS             = NO
CFG
}

# --full: the whole documentation over the tree, over two copies of it, and over a synthetic
# design of 2000 entities (or VHDL_SYNTHETIC) with a stand-in graph tool that writes nothing (so the figures are
# the program's own). Goals: the tree in at most 5 CPU seconds and 0.5 GB, the doubled tree
# in at most 2.2 times the tree's CPU time.
if [ "$FULL" -eq 1 ]; then
  find_corpus
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  for run in single double synthetic; do
    mkdir -p "$WORK/$run/bin" "$WORK/$run/out"
    printf '#!/bin/sh\nexit 0\n' > "$WORK/$run/bin/dot"
    chmod +x "$WORK/$run/bin/dot"
  done
  copy_tree "$WORK/single" 1
  copy_tree "$WORK/double" 2
  mkdir -p "$WORK/synthetic/src"
  entities=${VHDL_SYNTHETIC:-2000}
  write_synthetic "$entities" "$WORK/synthetic/src"
  full_config "$WORK/single" "$WORK/single/tree1" "*.vhdl" NO > "$WORK/single/cfg"
  full_config "$WORK/double" "$WORK/double/tree1 $WORK/double/tree2" "*.vhdl" NO \
    > "$WORK/double/cfg"
  full_config "$WORK/synthetic" "$WORK/synthetic/src" "*.vhd" YES > "$WORK/synthetic/cfg"
  files=$(find "$WORK/single/tree1" -name '*.vhdl' -type f | wc -l)
  bytes=$(find "$WORK/single/tree1" -name '*.vhdl' -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
  echo "tree: ghdl-common sources, $files files, $bytes bytes; binary $BIN"
  timed_run "tree" "$WORK/single"
  cpu1=$CPU
  peak1=$PEAK
  timed_run "doubled tree" "$WORK/double"
  cpu2=$CPU
  timed_run "synthetic design of $entities entities" "$WORK/synthetic"
  echo "pages written: tree $(find "$WORK/single/out/html" -name '*.html' | wc -l)," \
    "doubled $(find "$WORK/double/out/html" -name '*.html' | wc -l)," \
    "synthetic $(find "$WORK/synthetic/out/html" -name '*.html' | wc -l)"
  awk -v c1="$cpu1" -v c2="$cpu2" -v m="$peak1" 'BEGIN {
    printf "goal: tree at most 5 CPU s: %.2f s, %s\n", c1, c1 <= 5 ? "met" : "missed"
    printf "goal: tree at most 0.5 GB: %.0f MB, %s\n", m / 1024, m <= 512 * 1024 ? "met" : "missed"
    r = c1 > 0 ? c2 / c1 : 0
    printf "goal: doubled at most 2.2 times the tree: %.2f times, %s\n", r, r <= 2.2 ? "met" : "missed"
  }'
  exit 0
fi

# --synthetic N: a generated design of N entities with four ports each, whose architectures
# instantiate three other entities each (one directly, one through a component bound by a
# "for all : ... use" clause, one bound by a configuration declaration), run through the
# input phase with the design overview on and a stand-in dot; prints the seconds of the
# component relations and of the overview.
if [ "$SYNTHETIC" -gt 0 ]; then
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  mkdir -p "$WORK/src" "$WORK/bin" "$WORK/out/html"
  printf '#!/bin/sh\nexit 0\n' > "$WORK/bin/dot"
  chmod +x "$WORK/bin/dot"
  write_synthetic "$SYNTHETIC" "$WORK/src"
  cat > "$WORK/cfg" <<CFG
INPUT                = $WORK/src
FILE_PATTERNS        = *.vhd
OPTIMIZE_OUTPUT_VHDL = YES
EXTRACT_ALL          = YES
HAVE_DOT             = YES
DOT_IMAGE_FORMAT     = svg
DOT_PATH             = $WORK/bin/
GENERATE_HTML        = NO
HTML_OUTPUT          = $WORK/out/html
GENERATE_LATEX       = NO
GENERATE_RTF         = NO
GENERATE_MAN         = NO
GENERATE_XML         = NO
GENERATE_DOCBOOK     = NO
OUTPUT_DIRECTORY     = $WORK/out
WARNINGS             = NO
CFG
  (cd "$WORK" && /usr/bin/time -f "%e %U %S %M" -o "$WORK/time" "$BIN" -d time "$WORK/cfg" \
    > "$WORK/log" 2>&1) || echo "vhdl_corpus.sh: the run failed (status $?)"
  rel=$(sed -n 's/^Spent \([0-9.]*\) seconds in Computing class relations.*/\1/p' "$WORK/log" | head -1)
  ovw=$(sed -n 's/^Spent \([0-9.]*\) seconds in Writing the VHDL design overview.*/\1/p' "$WORK/log" | head -1)
  read -r wall user sys mem < "$WORK/time"
  echo "synthetic design: $SYNTHETIC entities, $(grep -c 'Info: Elaborating' "$WORK/log") bound instances"
  echo "class relations: ${rel:-?} s, design overview: ${ovw:-?} s"
  awk -v w="$wall" -v u="$user" -v s="$sys" -v m="$mem" \
    'BEGIN { printf "wall %.2fs, cpu %.2fs, peak %d KB\n", w, u + s, m }'
  exit 0
fi

find_corpus

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
copies=1
[ "$DOUBLE" -eq 1 ] && copies=2
copy_tree "$WORK" $copies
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
