#!/usr/bin/env bash
# Documents two large real trees to HTML with the search on and prints, per run, the wall time,
# the CPU time, the peak memory and the seconds of each progress step (from "-d time"):
#   cpp   the C++ library headers of the installed g++ (/usr/include/c++/<major>), every file
#         (most are extensionless) read as C++;
#   java  java.base from Debian's openjdk-17-source, unpacked into a scratch directory (the
#         package is installed when missing).
# Each tree is run three ways: with the default options ("default"), with EXTRACT_ALL and
# SOURCE_BROWSER on ("full"), and with the default options on the tree twice, under two
# directory names ("double"), whose time is then given as a ratio to the single run.
# Besides the input and output settings, the only option set is GENERATE_LATEX = NO: the
# figures are those of the HTML output (with its search) alone.
# Goals: the C++ headers within 11 CPU-seconds and 0.5 GB; java.base within 7 s wall and
# 0.5 GB; the doubled tree within 2.2 times the time of the single one.
# With --exporters, each tree is also run with the HTML output off and the model exporters on
# (XML, without and with XML_PROGRAMLISTING, and the XML run with listings on the doubled tree;
# DocBook, on the single and the doubled tree):
# besides the run's figures (its peak memory is that of the whole run), it prints the seconds
# of the export step and the doubled tree's export time as a ratio (goal: at most 2.2).
# With --badinput, it also documents a tree of bad files at full size (a 50 MB file among them;
# the test suite makes a smaller one) and prints the same figures and the warnings for them.
# With --latex, each tree is also run with the defaults of "quorvex -g", that is with the LaTeX
# output on (its class diagrams converted to PDF on the graph workers), three times interleaved
# with the same run without it; it prints the seconds the run waited for the conversions, each
# repetition's wall-time ratio and the ratio of the medians (goal for java.base: at most 2.5).
# After each run the written pages go through the end-to-end tests' link checker
# (bench/linkcheck.cpp, compiled here when a C++ compiler is found): it prints how many links
# lead nowhere, per kind of page, and how many links have an empty target.
# A benchmark, not a test.
# Usage: bench/real_trees.sh [--badinput] [--exporters] [--latex] [cpp|java|all|none] [binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BADINPUT=
EXPORTERS=
while [ "${1:-}" = "--badinput" ] || [ "${1:-}" = "--exporters" ]; do
  if [ "$1" = "--badinput" ]; then BADINPUT=1; else EXPORTERS=1; fi
  shift
done
LATEX=
if [ "${1:-}" = "--latex" ]; then
  LATEX=1
  shift
fi
WHICH=${1:-all}
case "$WHICH" in cpp | java | all | none) ;; *)
  echo "real_trees.sh: unknown tree '$WHICH' (cpp, java or all)"
  exit 2
  ;;
esac
. "$ROOT/bench/common.sh"
bench_tools real_trees.sh "${2:-}"
echo "binary: $BIN"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
LINKCHECK=
if command -v g++ >/dev/null &&
  g++ -std=c++20 -O2 -o "$WORK/linkcheck" "$ROOT/bench/linkcheck.cpp" 2>"$WORK/linkcheck.err"; then
  LINKCHECK=$WORK/linkcheck
else
  echo "real_trees.sh: the link checker could not be built; links not checked"
fi

# run NAME INPUT_DIRS EXTRA_OPTIONS: one documentation run in its own directory; prints the
# figures and leaves the wall and CPU seconds in $WALL and $CPU.
run() {
  local name=$1 inputs=$2 extra=$3 dir="$WORK/run-${1// /-}"
  mkdir -p "$dir"
  {
    echo "INPUT             = $inputs"
    echo "RECURSIVE         = YES"
    echo "OUTPUT_DIRECTORY  = $dir/out"
    echo "GENERATE_LATEX    = NO"
    printf '%b' "$extra"
  } >"$dir/Revororu"
  local status=0
  (cd "$dir" && /usr/bin/time -f '%e %U %S %M' -o "$dir/time.txt" \
    "$BIN" -d time Revororu >"$dir/out.txt" 2>"$dir/err.txt") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "== $name: quorvex ended with status $status; last lines:"
    tail -20 "$dir/err.txt"
    WALL=
    CPU=
    EXPORT=
    return 0
  fi
  local wall user sys peak
  read -r wall user sys peak <"$dir/time.txt"
  WALL=$wall
  CPU=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" -v m="$peak" 'BEGIN {
    printf "== %s: wall %.2f s, CPU %.2f s (user %.2f, system %.2f), peak memory %.0f MB\n",
      n, w, u + s, u, s, m / 1024 }'
  echo "   warnings: $(grep -c -i 'warning:' "$dir/err.txt" || true)"
  # the seconds of the model exporters' steps, when they ran
  EXPORT=$(awk '/^Spent [0-9.]+ seconds in Generating (XML|Docbook) output/ { s += $2 }
    END { if (s) print s }' "$dir/out.txt")
  if [ -n "$EXPORT" ]; then echo "   export: $EXPORT s"; fi
  echo "   output files whose name holds a control character: $(find "$dir/out" -name '*[[:cntrl:]]*' -printf x | wc -c)"
  # "Spent N seconds in <step>" lines of the closing summary, slowest first
  awk '/^Spent [0-9.]+ seconds in / { n = $2; $1 = $2 = $3 = $4 = ""; sub(/^ +/, "")
         sub(/\.\.\.$/, ""); if (n + 0 >= 0.01) printf "   %8.3f s  %s\n", n, $0 }' \
    "$dir/out.txt" | sort -g -r -k1,1 | head -25
  if [ -n "$LINKCHECK" ] && [ -d "$dir/out/html" ]; then
    "$LINKCHECK" "$dir/out/html" | sed 's/^/   /'
  fi
  rm -rf "$dir/out"
}

# latex_ratio NAME DIR OPTIONS: the LaTeX output's cost, as a ratio to the run without it
latex_ratio() {
  local name=$1 src=$2 opts=$3 i off=() on=() wait
  for i in 1 2 3; do
    run "$name latex-off $i" "$src" "$opts"
    off+=("$WALL")
    run "$name latex-on $i" "$src" "${opts}GENERATE_LATEX = YES\n"
    on+=("$WALL")
    wait=$(awk '/^Spent [0-9.]+ seconds in Converting / { s += $2 } END { print s + 0 }' \
      "$WORK/run-$name-latex-on-$i/out.txt")
    echo "   waited for the PDF conversions: $wait s"
    if [ -n "${off[-1]}" ] && [ -n "${on[-1]}" ]; then
      awk -v a="${off[-1]}" -v b="${on[-1]}" 'BEGIN {
        printf "   repetition %d: LaTeX on %.2f times the wall time of LaTeX off\n", '"$i"', b / a }'
    fi
  done
  printf '%s\n' "${off[@]}" "${on[@]}" | awk 'NF == 0 { bad = 1 } { v[NR] = $1 }
    function med(a, b, c) { return a > b ? (b > c ? b : (a > c ? c : a)) : (a > c ? a : (b > c ? c : b)) }
    END { if (bad) exit
          x = med(v[1], v[2], v[3]); y = med(v[4], v[5], v[6])
          printf "   medians: LaTeX off %.2f s, on %.2f s: %.2f times (goal 2.5)\n", x, y, y / x }'
}

# tree NAME DIR PATTERNS EXTRA: the three runs of one tree
tree() {
  local name=$1 src=$2 opts="FILE_PATTERNS = $3\n$4"
  local files bytes single double singleCpu doubleCpu
  files=$(find "$src" -type f | wc -l)
  bytes=$(find "$src" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}')
  echo
  echo "### $name: $src ($files files, $((bytes / 1024)) KB)"
  mkdir -p "$WORK/$name-twice"
  cp -r "$src" "$WORK/$name-twice/one"
  cp -r "$src" "$WORK/$name-twice/two"
  run "$name default" "$src" "$opts"
  single=$WALL
  singleCpu=$CPU
  run "$name full" "$src" "${opts}EXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
  run "$name double" "$WORK/$name-twice/one $WORK/$name-twice/two" "$opts"
  double=$WALL
  doubleCpu=$CPU
  if [ -n "$single" ] && [ -n "$double" ]; then
    awk -v a="$single" -v b="$double" -v c="$singleCpu" -v d="$doubleCpu" 'BEGIN {
      printf "   doubled input: %.2f times the wall time, %.2f times the CPU time of the single tree\n",
        b / a, d / c }'
  fi
  if [ -n "$EXPORTERS" ]; then
    local xml="GENERATE_HTML = NO\nGENERATE_XML = YES\n" one
    run "$name xml" "$src" "${opts}${xml}XML_PROGRAMLISTING = NO\n"
    run "$name xml+listings" "$src" "${opts}${xml}XML_PROGRAMLISTING = YES\n"
    one=$EXPORT
    run "$name xml+listings double" "$WORK/$name-twice/one $WORK/$name-twice/two" \
      "${opts}${xml}XML_PROGRAMLISTING = YES\n"
    if [ -n "$one" ] && [ -n "$EXPORT" ]; then
      awk -v a="$one" -v b="$EXPORT" 'BEGIN {
        printf "   doubled input: %.2f times the XML export time of the single tree (goal 2.2)\n", b / a }'
    fi
    local docbook="GENERATE_HTML = NO\nGENERATE_DOCBOOK = YES\n"
    run "$name docbook" "$src" "${opts}${docbook}"
    one=$EXPORT
    run "$name docbook double" "$WORK/$name-twice/one $WORK/$name-twice/two" "${opts}${docbook}"
    if [ -n "$one" ] && [ -n "$EXPORT" ]; then
      awk -v a="$one" -v b="$EXPORT" 'BEGIN {
        printf "   doubled input: %.2f times the DocBook export time of the single tree (goal 2.2)\n", b / a }'
    fi
  fi
  rm -rf "$WORK/$name-twice"
  if [ -n "$LATEX" ]; then latex_ratio "$name" "$src" "$opts"; fi
}

if [ "$WHICH" = cpp ] || [ "$WHICH" = all ]; then
  major=$(g++ -dumpversion 2>/dev/null | cut -d. -f1 || true)
  headers=/usr/include/c++/${major:-12}
  if [ -d "$headers" ]; then
    tree cpp "$headers" "*" "EXTENSION_MAPPING = no_extension=C++\n"
  else
    echo "real_trees.sh: $headers does not exist; C++ headers not measured"
  fi
fi

if [ "$WHICH" = java ] || [ "$WHICH" = all ]; then
  srczip=$(ls /usr/lib/jvm/openjdk-17*/lib/src.zip 2>/dev/null | head -1 || true)
  if [ -z "$srczip" ]; then
    echo "real_trees.sh: installing openjdk-17-source"
    if [ "$(id -u)" -eq 0 ]; then
      (apt-get install -y openjdk-17-source || { apt-get update && apt-get install -y openjdk-17-source; }) >/dev/null
    else
      sudo apt-get install -y openjdk-17-source >/dev/null
    fi
    srczip=$(ls /usr/lib/jvm/openjdk-17*/lib/src.zip 2>/dev/null | head -1 || true)
  fi
  if [ -n "$srczip" ]; then
    unzip -q "$srczip" 'java.base/*' -d "$WORK/jdk"
    tree java "$WORK/jdk/java.base" "*.java" ""
    rm -rf "$WORK/jdk"
  else
    echo "real_trees.sh: openjdk-17-source could not be installed; java.base not measured"
  fi
fi

if [ -n "$BADINPUT" ]; then
  bad=$WORK/bad
  mkdir -p "$bad"
  head -c 65536 /dev/urandom >"$bad/blob.bin"
  # 50 MB of ordinary declarations, one documented function a line, about 900000 of them
  awk 'BEGIN { for (i = 0; n < 50 * 1024 * 1024; i++) {
                 line = "/** Function " i ". */ int function_number_" i "(int a);"
                 n += length(line) + 1; print line } }' >"$bad/huge.h"
  awk 'BEGIN { s = "int a_rather_long_name_for_a_variable = 1; "
               for (i = 0; i < 1048576 / length(s); i++) printf "%s", s }' >"$bad/oneline.h"
  printf '/** A function. */\nint f();\nint g\0ok;\n/* not closed\n' >"$bad/nul.h"
  printf '/** Odd name. */\nint odd();\n' >"$bad/a b 'c\" \$(touch pwned).hh"
  echo
  echo "### bad input: $bad"
  run "bad input" "$bad" \
    "FILE_PATTERNS = *.h *.hh *.bin\nFILTER_PATTERNS = *.hh=cat\nEXTRACT_ALL = YES\nSOURCE_BROWSER = YES\n"
  grep -E 'NUL byte|looks binary|inside a comment' "$WORK/run-bad-input/err.txt" | head -10 || true
  if [ -e "$WORK/run-bad-input/pwned" ] || [ -e "$bad/pwned" ]; then
    echo "   a file name was run as a command"
  fi
fi
