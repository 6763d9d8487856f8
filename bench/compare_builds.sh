#!/usr/bin/env bash
# Compares two revisions of quorvex on the same real trees, side by side:
#   java  java.base from Debian's openjdk-17-source (src.zip unpacked into a scratch directory);
#   cpp   the C++ library headers of the installed g++ (/usr/include/c++/<major>), every file
#         read as C++.
# Each revision is built in release mode in a worktree of its own (a revision may be anything
# git names: a commit, a branch, HEAD). Then every tree is documented PAIRS times by each
# binary, the two runs of a pair one after the other and pinned to the same cores (taskset),
# with the options of the default configuration besides RECURSIVE and GENERATE_LATEX = NO.
# Per pair it prints each run's wall time, CPU time and peak memory and the ratios new/old; at
# the end the ratios of the medians. With --xml, every run also writes XML, and the XML of the
# two revisions is compared (the files of the first pair; the paths of the input are the same
# for both, so any difference is a difference of the program).
# A benchmark, not a test.
# Usage: bench/compare_builds.sh [--pairs N] [--cores LIST] [--xml] OLD NEW [java|cpp|all]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PAIRS=5
CORES=0-3
XML=
while :; do
  case "${1:-}" in
  --pairs)
    PAIRS=${2:?compare_builds.sh: --pairs needs a number}
    shift
    ;;
  --cores)
    CORES=${2:?compare_builds.sh: --cores needs a list such as 0-3}
    shift
    ;;
  --xml) XML=1 ;;
  *) break ;;
  esac
  shift
done
OLD=${1:?usage: compare_builds.sh [--pairs N] [--cores LIST] [--xml] OLD NEW [java|cpp|all]}
NEW=${2:?usage: compare_builds.sh [--pairs N] [--cores LIST] [--xml] OLD NEW [java|cpp|all]}
WHICH=${3:-all}
case "$WHICH" in java | cpp | all) ;; *)
  echo "compare_builds.sh: unknown tree '$WHICH' (java, cpp or all)"
  exit 2
  ;;
esac
for tool in /usr/bin/time taskset cmake ninja; do
  if ! command -v "$tool" >/dev/null; then
    echo "compare_builds.sh: $tool missing; nothing measured"
    exit 0
  fi
done

. "$ROOT/bench/common.sh"
WORK=$(mktemp -d)
cleanup() {
  for side in old new; do
    if [ -d "$WORK/src-$side" ]; then git -C "$ROOT" worktree remove --force "$WORK/src-$side" || true; fi
  done
  rm -rf "$WORK"
}
trap cleanup EXIT

# build SIDE REV: a release binary of REV in $WORK/src-SIDE; its path in $WORK/quorvex-SIDE
build() {
  local side=$1 rev=$2 src="$WORK/src-$1"
  git -C "$ROOT" worktree add --detach -q "$src" "$rev"
  echo "building $side: $rev ($(git -C "$src" rev-parse --short HEAD))"
  cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$WORK/cmake-$side.log" 2>&1
  if ! cmake --build "$src/build" --target quorvex >>"$WORK/cmake-$side.log" 2>&1; then
    echo "compare_builds.sh: $rev does not build; the log's last lines:"
    tail -20 "$WORK/cmake-$side.log"
    exit 1
  fi
  cp "$src/build/quorvex" "$WORK/quorvex-$side"
}
build old "$OLD"
build new "$NEW"

# one_run SIDE TREE INPUT EXTRA PAIR: one pinned run; appends "wall cpu peak-kB" to
# $WORK/TREE-SIDE.txt
one_run() {
  local side=$1 tree=$2 input=$3 extra=$4 pair=$5 dir="$WORK/run-$2-$1-$5"
  mkdir -p "$dir"
  {
    echo "INPUT            = $input"
    echo "RECURSIVE        = YES"
    echo "OUTPUT_DIRECTORY = $dir/out"
    echo "GENERATE_LATEX   = NO"
    echo "QUIET            = YES"
    if [ -n "$XML" ]; then echo "GENERATE_XML     = YES"; fi
    printf '%b' "$extra"
  } >"$dir/Revororu"
  if ! (cd "$dir" && /usr/bin/time -f '%e %U %S %M' -o "$dir/time.txt" \
    taskset -c "$CORES" "$WORK/quorvex-$side" Revororu >/dev/null 2>"$dir/err.txt"); then
    echo "compare_builds.sh: the $side binary failed on $tree; last lines:"
    tail -20 "$dir/err.txt"
    exit 1
  fi
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$dir/time.txt" >>"$WORK/$tree-$side.txt"
  if [ -n "$XML" ] && [ "$pair" = 1 ]; then
    mv "$dir/out/xml" "$WORK/xml-$tree-$side"
  fi
  rm -rf "$dir/out"
}

# compare TREE INPUT EXTRA: PAIRS pairs, old then new, and the ratios
compare() {
  local tree=$1 input=$2 extra=$3 i
  : >"$WORK/$tree-old.txt"
  : >"$WORK/$tree-new.txt"
  echo "== $tree ($PAIRS pairs on cores $CORES)"
  for i in $(seq 1 "$PAIRS"); do
    one_run old "$tree" "$input" "$extra" "$i"
    one_run new "$tree" "$input" "$extra" "$i"
    paste -d' ' <(tail -1 "$WORK/$tree-old.txt") <(tail -1 "$WORK/$tree-new.txt") | awk -v i="$i" '{
      printf "   pair %d: old wall %.2f s, CPU %.2f s, peak %.0f MB; new wall %.2f s, CPU %.2f s, peak %.0f MB;", i, $1, $2, $3 / 1024, $4, $5, $6 / 1024
      printf " new/old: wall %.2f, CPU %.2f, peak %.2f\n", $4 / $1, $5 / $2, $6 / $3 }'
  done
  paste -d' ' "$WORK/$tree-old.txt" "$WORK/$tree-new.txt" | sort -n | awk '
    { for (k = 1; k <= 6; k++) v[k, NR] = $k }
    function median(k,   n, i, j, a, t) {
      n = 0; for (i = 1; i <= NR; i++) a[++n] = v[k, i]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    END { printf "   medians new/old: wall %.3f, CPU %.3f, peak memory %.3f\n",
      median(4) / median(1), median(5) / median(2), median(6) / median(3) }'
  if [ -n "$XML" ]; then
    if diff -r -q "$WORK/xml-$tree-old" "$WORK/xml-$tree-new" >"$WORK/xml-$tree.diff"; then
      echo "   XML: the same in both ($(find "$WORK/xml-$tree-old" -type f | wc -l) files)"
    else
      echo "   XML: $(wc -l <"$WORK/xml-$tree.diff") files differ; the first ones:"
      head -10 "$WORK/xml-$tree.diff" | sed 's/^/     /'
    fi
  fi
}

if [ "$WHICH" = java ] || [ "$WHICH" = all ]; then
  srczip=$(jdk_src_zip)
  if [ -n "$srczip" ]; then
    unzip -q "$srczip" 'java.base/*' -d "$WORK/jdk"
    compare java "$WORK/jdk/java.base" "FILE_PATTERNS = *.java\n"
  else
    echo "compare_builds.sh: no src.zip (Debian openjdk-17-source); java.base not measured"
  fi
fi
if [ "$WHICH" = cpp ] || [ "$WHICH" = all ]; then
  headers=$(cxx_headers_dir)
  if [ -d "$headers" ]; then
    compare cpp "$headers" "FILE_PATTERNS = *\nEXTENSION_MAPPING = no_extension=C++\n"
  else
    echo "compare_builds.sh: $headers does not exist; C++ headers not measured"
  fi
fi
