#!/usr/bin/env bash
# Documents two real trees to HTML with the default options and validates every page written
# against the XHTML DTD (xmllint, validating, no network), as the end-to-end tests do for their
# fixtures:
#   java  java.util of java.base, from Debian's openjdk-17-source (its src.zip), with its
#         sub-packages;
#   cpp   the C++ library headers of the installed g++ (/usr/include/c++/<major>), every file
#         read as C++.
# Prints, per tree, the number of pages, the number of invalid ones, and the first complaints.
# A check over real trees, not a test: the trees are too large for the test run.
# Usage: bench/page_validity.sh [java|cpp|all] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
WHICH=${1:-all}
case "$WHICH" in java | cpp | all) ;; *)
  echo "page_validity.sh: unknown tree '$WHICH' (java, cpp or all)"
  exit 2
  ;;
esac
. "$ROOT/bench/common.sh"
bench_tools page_validity.sh "${2:-}"
if ! command -v xmllint >/dev/null; then
  echo "page_validity.sh: xmllint missing (Debian package libxml2-utils); nothing checked"
  exit 0
fi
echo "binary: $BIN"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# check NAME INPUT EXTRA_OPTIONS: documents INPUT, then validates its pages
check() {
  local name=$1 input=$2 extra=$3 dir="$WORK/$1"
  mkdir -p "$dir"
  {
    echo "INPUT             = $input"
    echo "RECURSIVE         = YES"
    echo "OUTPUT_DIRECTORY  = $dir/out"
    echo "GENERATE_LATEX    = NO"
    echo "QUIET             = YES"
    printf '%b' "$extra"
  } >"$dir/Revororu"
  local status=0
  (cd "$dir" && "$BIN" Revororu >"$dir/out.txt" 2>"$dir/err.txt") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "== $name: quorvex ended with status $status; last lines:"
    tail -20 "$dir/err.txt"
    return 0
  fi
  local pages
  pages=$(find "$dir/out/html" -name '*.html' | wc -l)
  # one page at a time in batches; xmllint names the page in each complaint
  find "$dir/out/html" -name '*.html' -print0 | sort -z |
    xargs -0 -n 200 xmllint --noout --valid --nonet >"$dir/xmllint.txt" 2>&1 || true
  local invalid
  invalid=$({ grep -E '^[^ ]+\.html:[0-9]+: ' "$dir/xmllint.txt" || true; } | cut -d: -f1 | sort -u |
    wc -l)
  echo "== $name: $pages pages, $invalid invalid"
  if [ "$invalid" -gt 0 ]; then
    grep -E '^[^ ]+\.html:[0-9]+: ' "$dir/xmllint.txt" | sed "s|$dir/out/html/||" | head -10
  fi
  rm -rf "$dir/out"
}

if [ "$WHICH" = java ] || [ "$WHICH" = all ]; then
  srczip=$(jdk_src_zip)
  if [ -n "$srczip" ]; then
    unzip -q "$srczip" 'java.base/java/util/*' -d "$WORK/jdk"
    check java.util "$WORK/jdk/java.base/java/util" "FILE_PATTERNS = *.java\n"
  else
    echo "page_validity.sh: openjdk-17-source is not installed; java.util not checked"
  fi
fi

if [ "$WHICH" = cpp ] || [ "$WHICH" = all ]; then
  headers=$(cxx_headers_dir)
  if [ -d "$headers" ]; then
    check cpp "$headers" "FILE_PATTERNS = *\nEXTENSION_MAPPING = no_extension=C++\n"
  else
    echo "page_validity.sh: $headers does not exist; C++ headers not checked"
  fi
fi
