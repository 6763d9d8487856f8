#!/usr/bin/env bash
# Documents the real trees of bench/trials.trees (at least two in every language the program
# reads) once each with every output format on, and prints per tree, each count with up to three
# examples (file and line):
#   coverage   the classes, types, functions and methods universal-ctags finds in the same
#              files ("tags"), those found by name in the XML output and those missing;
#   invented   members named after a keyword of the language, or by a name ctags does not
#              know, in a file ctags reads;
#   raw text   documentation that starts with a comment marker (<, !<, *) in the XML, and
#              comment markup left in the visible text of the HTML pages ({@, @param, \brief,
#              <see, C# generic crefs such as Task{T}, PHPDoc lines such as
#              "-param Record $record");
#   the run    exit status, "Error:" lines, crashes, time-outs, wall time and peak memory;
#   readers    dead local links and anchors, pages invalid against the XHTML DTD, XML against
#              the run's schema, the DocBook book (after XInclude, against DocBook 5), make of
#              the LaTeX output, groff warnings other than "can't break line", perl -c of the
#              Perl module, LibreOffice reading the RTF;
#   warnings   the run's warnings, in all and by kind.
# Then a table of every tree and count. The figures are saved in bench/trials-results/ (not
# committed); a later run prints what changed against the last saved figures, the counts that
# got worse first. Debian packages, npm packages and the checking tools are installed when
# missing. A benchmark, not a test: CI does not run it.
# Usage: bench/trials.sh [--jobs N] [--language L]... [--tree NAME]... [--list]
#                        [--against FILE] [--no-save] [--keep] [quorvex binary]
#   --language and --tree pick trees (each may be given more than once); --list shows the
#   table's trees; --against compares with a saved run-*.json instead of the last figures;
#   --no-save leaves the saved figures as they are; --keep keeps each tree's output below
#   bench/trials-results/work/<tree>.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"

ARGS=()
GIVEN=
while [ $# -gt 0 ]; do
  case "$1" in
  --jobs | --language | --tree | --against)
    ARGS+=("$1" "${2:?trials.sh: $1 needs a value}")
    shift
    ;;
  --list | --no-save | --keep) ARGS+=("$1") ;;
  -*)
    echo "trials.sh: unknown option $1"
    exit 2
    ;;
  *) GIVEN=$1 ;;
  esac
  shift
done

if [[ " ${ARGS[*]} " == *" --list "* ]]; then
  exec python3 "$ROOT/bench/trials.py" --binary none --list
fi
bench_tools trials.sh "$GIVEN"

# the programs that read the outputs, and ctags for the coverage
bash "$ROOT/scripts/deps.sh" universal-ctags libxml2-utils docbook5-xml w3c-sgml-lib groff-base \
  perl make texlive-latex-base texlive-latex-recommended texlive-latex-extra \
  texlive-fonts-recommended texlive-font-utils ghostscript graphviz libreoffice-writer-nogui \
  unzip || true
# npm may come with Node.js from elsewhere than Debian: its package only where there is none
command -v npm >/dev/null || bash "$ROOT/scripts/deps.sh" npm || true
command -v npm >/dev/null || echo "trials.sh: npm missing; the npm packages' trees are skipped"

RESULTS=$ROOT/bench/trials-results
mkdir -p "$RESULTS/cache"
READERS=$RESULTS/cache/trialreaders
if [ ! -x "$READERS" ] || [ "$ROOT/bench/trialreaders.cpp" -nt "$READERS" ] ||
  [ "$ROOT/tests/e2e/pagecheck.h" -nt "$READERS" ]; then
  g++ -std=c++20 -O2 -o "$READERS" "$ROOT/bench/trialreaders.cpp"
fi

CORPORA=
for c in "${QUORVEX_CORPORA:-}" "$ROOT/../shared/corpora" "$ROOT/../../shared/corpora"; do
  if [ -n "$c" ] && [ -d "$c" ]; then CORPORA=$(cd "$c" && pwd); break; fi
done

# the JDK sources are installed on demand by the trees that need them
exec python3 "$ROOT/bench/trials.py" --binary "$BIN" --readers "$READERS" \
  --jdk-src "$(jdk_src_zip)" --cxx-headers "$(cxx_headers_dir)" --corpora "$CORPORA" \
  --results "$RESULTS" "${ARGS[@]}"
