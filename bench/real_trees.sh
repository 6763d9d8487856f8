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
# DocBook, the Perl module and the definition file, each on the single and the doubled tree):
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
# With --peers, each tree is then documented three more times with the default options,
# each run followed by the peer tool's run on the same tree: javadoc 17 for java.base
# (javadoc -d OUT -quiet -Xdoclint:none --module-source-path SRC --module java.base), clang-doc
# 14 for the C++ headers (--executor=all-TUs --ignore-map-errors --format=html, every header
# its own translation unit through a generated compile database,
# "clang++ -x c++-header -std=c++20 -fsyntax-only FILE"). It prints the ratios of wall time,
# CPU time and peak memory (this program / the peer) per repetition and the ratio of the
# medians. Missing peers are installed from Debian (openjdk-17-jdk-headless, clang-tools-14).
# With --sums DIR, the output of every run is summed file by file (bench/outsums.cpp: PNG
# files by their decoded pixels, other files without the "Generated on" stamp) into
# DIR/<run>.sums; where DIR already holds that list from an earlier run, the new one is
# compared with it and the differing files are listed. So a run with the old binary and one
# with the new tell whether a change left the output as it was (the scratch directory is
# DIR/work then, as the pages hold the input's paths).
# A benchmark, not a test.
# Usage: bench/real_trees.sh [--badinput] [--exporters] [--latex] [--peers] [--sums DIR]
#                            [cpp|java|all|none] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BADINPUT=
EXPORTERS=
PEERS=
SUMS=
LATEX=
while :; do
  case "${1:-}" in
  --badinput) BADINPUT=1 ;;
  --exporters) EXPORTERS=1 ;;
  --peers) PEERS=1 ;;
  --latex) LATEX=1 ;;
  --sums)
    SUMS=${2:?real_trees.sh: --sums needs a directory}
    mkdir -p "$SUMS"
    SUMS=$(cd "$SUMS" && pwd)
    shift
    ;;
  *) break ;;
  esac
  shift
done
WHICH=${1:-all}
case "$WHICH" in cpp | java | all | none) ;; *)
  echo "real_trees.sh: unknown tree '$WHICH' (cpp, java or all)"
  exit 2
  ;;
esac
. "$ROOT/bench/common.sh"
bench_tools real_trees.sh "${2:-}"
echo "binary: $BIN"

# The pages hold the paths of the input, so runs whose outputs are compared work in the same
# place: the scratch directory lies in DIR then.
if [ -n "$SUMS" ]; then
  WORK=$SUMS/work
  rm -rf "$WORK"
  mkdir -p "$WORK"
else
  WORK=$(mktemp -d)
fi
trap 'rm -rf "$WORK"' EXIT
LINKCHECK=
if command -v g++ >/dev/null &&
  g++ -std=c++20 -O2 -o "$WORK/linkcheck" "$ROOT/bench/linkcheck.cpp" 2>"$WORK/linkcheck.err"; then
  LINKCHECK=$WORK/linkcheck
else
  echo "real_trees.sh: the link checker could not be built; links not checked"
fi
OUTSUMS=
if [ -n "$SUMS" ]; then
  if g++ -std=c++20 -O2 -o "$WORK/outsums" "$ROOT/bench/outsums.cpp" -llodepng 2>"$WORK/outsums.err"; then
    OUTSUMS=$WORK/outsums
  else
    echo "real_trees.sh: the output summer could not be built; outputs not compared"
  fi
fi

# install_pkgs PKG...: installs the Debian packages named, as root or through sudo
install_pkgs() {
  echo "real_trees.sh: installing $*"
  if [ "$(id -u)" -eq 0 ]; then
    (apt-get install -y "$@" || { apt-get update && apt-get install -y "$@"; }) >/dev/null
  else
    sudo apt-get install -y "$@" >/dev/null
  fi
}

# check_sums NAME DIR: sums the output in DIR and compares the list with the one kept for NAME
check_sums() {
  local name=${1// /-} out=$2 ref
  [ -n "$OUTSUMS" ] && [ -d "$out" ] || return 0
  ref=$SUMS/$name.sums
  if [ -f "$ref" ]; then
    "$OUTSUMS" "$out" >"$SUMS/$name.last"
    if cmp -s "$ref" "$SUMS/$name.last"; then
      echo "   output: identical to $ref ($(wc -l <"$ref") files)"
    else
      echo "   output: DIFFERS from $ref; first differing files:"
      # diff reports the difference with its status, which must not end the benchmark
      { diff "$ref" "$SUMS/$name.last" || true; } | grep '^[<>]' | head -20 | sed 's/^/     /' || true
    fi
  else
    "$OUTSUMS" "$out" >"$ref"
    echo "   output: $(wc -l <"$ref") files summed into $ref"
  fi
}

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
  EXPORT=$(awk '/^Spent [0-9.]+ seconds in Generating (XML|Docbook|AutoGen DEF|Perl module) output/ { s += $2 }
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
  check_sums "$name" "$dir/out"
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

# timed NAME DIR COMMAND...: runs a peer in DIR under /usr/bin/time, writing into DIR/OUT;
# leaves its wall and CPU seconds and peak memory in $WALL, $CPU and $PEAK (empty when it
# wrote nothing). A peer that ends with an error status after writing its pages still counts
# (clang-doc does when some headers do not compile on their own); the status is shown.
timed() {
  local name=$1 dir=$2 status=0 wall user sys peak
  shift 2
  mkdir -p "$dir/OUT"
  (cd "$dir" && /usr/bin/time -f '%e %U %S %M' -o "$dir/time.txt" "$@" \
    >"$dir/out.txt" 2>"$dir/err.txt") || status=$?
  if [ -z "$(find "$dir/OUT" -type f -print -quit)" ]; then
    echo "== $name: ended with status $status and wrote nothing; last lines:"
    tail -5 "$dir/err.txt"
    WALL= CPU= PEAK=
    return 0
  fi
  # /usr/bin/time puts a note before the figures when the command failed
  read -r wall user sys peak < <(tail -1 "$dir/time.txt")
  WALL=$wall
  CPU=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
  PEAK=$peak
  awk -v n="$name" -v w="$wall" -v c="$CPU" -v m="$peak" -v st="$status" \
    -v f="$(find "$dir/OUT" -type f | wc -l)" 'BEGIN {
    printf "== %s: wall %.2f s, CPU %.2f s, peak memory %.0f MB, %d files%s\n", n, w, c,
      m / 1024, f, st != 0 ? ", status " st : "" }'
  if [ "$status" -ne 0 ]; then
    echo "   errors: $(grep -c -i 'error' "$dir/err.txt" || true) lines, e.g. $(grep -i -m1 'error\|failed' "$dir/err.txt" || true)"
  fi
}

# median of the numbers given
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit; print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# versus NAME SRC OPTIONS PEER COMMAND...: three repetitions of this program's default run on
# SRC and the peer's run, one after the other; the peer writes into OUT in its own scratch
# directory. Prints the ratios.
versus() {
  local name=$1 src=$2 opts=$3 peer=$4 rep
  shift 4
  local ourWall=() ourCpu=() ourMem=() peerWall=() peerCpu=() peerMem=()
  echo
  echo "### $name against $peer, interleaved"
  for rep in 1 2 3; do
    run "$name peers $rep" "$src" "$opts"
    [ -n "$WALL" ] || return 0
    ourWall+=("$WALL")
    ourCpu+=("$CPU")
    ourMem+=("$(awk '{ print $4 }' "$WORK/run-$name-peers-$rep/time.txt")")
    timed "$peer $rep" "$WORK/peer-$name-$rep" "$@"
    rm -rf "$WORK/peer-$name-$rep"
    [ -n "$WALL" ] || return 0
    peerWall+=("$WALL")
    peerCpu+=("$CPU")
    peerMem+=("$PEAK")
    awk -v r="$rep" -v p="$peer" -v a="${ourWall[-1]}" -v b="$WALL" -v c="${ourCpu[-1]}" \
      -v d="$CPU" -v e="${ourMem[-1]}" -v f="$PEAK" 'BEGIN {
      printf "   repetition %d: quorvex / %s: wall %.2f, CPU %.2f, memory %.2f\n",
        r, p, a / b, c / d, e / f }'
  done
  local ow pw oc pc om pm
  ow=$(median "${ourWall[@]}") pw=$(median "${peerWall[@]}")
  oc=$(median "${ourCpu[@]}") pc=$(median "${peerCpu[@]}")
  om=$(median "${ourMem[@]}") pm=$(median "${peerMem[@]}")
  awk -v p="$peer" -v ow="$ow" -v pw="$pw" -v oc="$oc" -v pc="$pc" -v om="$om" -v pm="$pm" 'BEGIN {
    printf "   medians: quorvex wall %.2f s, CPU %.2f s, %.0f MB; %s wall %.2f s, CPU %.2f s, %.0f MB\n",
      ow, oc, om / 1024, p, pw, pc, pm / 1024
    printf "   ratio of the medians (quorvex / %s): wall %.2f, CPU %.2f, memory %.2f\n",
      p, ow / pw, oc / pc, om / pm }'
}

# the Debian packages of the peers, installed when missing
peer_tools() {
  local missing=()
  [ -x /usr/lib/jvm/java-17-openjdk-amd64/bin/javadoc ] || missing+=(openjdk-17-jdk-headless)
  command -v clang-doc-14 >/dev/null || missing+=(clang-tools-14)
  if [ ${#missing[@]} -gt 0 ]; then install_pkgs "${missing[@]}" || true; fi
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
    local other
    for other in "Perl module:GENERATE_PERLMOD" "definition file:GENERATE_AUTOGEN_DEF"; do
      local what=${other%%:*} option=${other#*:}
      run "$name ${option,,}" "$src" "${opts}GENERATE_HTML = NO\n$option = YES\n"
      one=$EXPORT
      run "$name ${option,,} double" "$WORK/$name-twice/one $WORK/$name-twice/two" \
        "${opts}GENERATE_HTML = NO\n$option = YES\n"
      if [ -n "$one" ] && [ -n "$EXPORT" ]; then
        awk -v a="$one" -v b="$EXPORT" -v w="$what" 'BEGIN {
          printf "   doubled input: %.2f times the %s export time of the single tree (goal 2.2)\n", b / a, w }'
      fi
    done
  fi
  rm -rf "$WORK/$name-twice"
  if [ -n "$LATEX" ]; then latex_ratio "$name" "$src" "$opts"; fi
}

if [ "$WHICH" = cpp ] || [ "$WHICH" = all ]; then
  headers=$(cxx_headers_dir)
  if [ -d "$headers" ]; then
    tree cpp "$headers" "*" "EXTENSION_MAPPING = no_extension=C++\n"
    if [ -n "$PEERS" ]; then
      peer_tools
      if command -v clang-doc-14 >/dev/null; then
        # every header its own translation unit
        mkdir -p "$WORK/cdb"
        find "$headers" -type f | sort | awk -v d="$headers" 'BEGIN { print "[" }
          { gsub(/\\/, "\\\\"); gsub(/"/, "\\\""); if (NR > 1) print ","
            printf "{\"directory\": \"%s\", \"file\": \"%s\", \"command\": ", d, $0
            printf "\"clang++ -x c++-header -std=c++20 -fsyntax-only %s\"}\n", $0 }
          END { print "]" }' >"$WORK/cdb/compile_commands.json"
        versus cpp "$headers" "FILE_PATTERNS = *\nEXTENSION_MAPPING = no_extension=C++\n" clang-doc \
          clang-doc-14 --executor=all-TUs --ignore-map-errors --format=html --output=OUT \
          "$WORK/cdb/compile_commands.json"
      else
        echo "real_trees.sh: clang-doc-14 could not be installed; no peer for the C++ headers"
      fi
    fi
  else
    echo "real_trees.sh: $headers does not exist; C++ headers not measured"
  fi
fi

if [ "$WHICH" = java ] || [ "$WHICH" = all ]; then
  srczip=$(jdk_src_zip)
  if [ -z "$srczip" ]; then
    install_pkgs openjdk-17-source || true
    srczip=$(jdk_src_zip)
  fi
  if [ -n "$srczip" ]; then
    unzip -q "$srczip" 'java.base/*' -d "$WORK/jdk"
    tree java "$WORK/jdk/java.base" "*.java" ""
    if [ -n "$PEERS" ]; then
      peer_tools
      javadoc=/usr/lib/jvm/java-17-openjdk-amd64/bin/javadoc
      if [ -x "$javadoc" ]; then
        versus java "$WORK/jdk/java.base" "FILE_PATTERNS = *.java\n" javadoc \
          "$javadoc" -d OUT -quiet -Xdoclint:none --module-source-path "$WORK/jdk" --module java.base
      else
        echo "real_trees.sh: javadoc 17 could not be installed; no peer for java.base"
      fi
    fi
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
