#!/usr/bin/env bash
# Documents the real trees of bench/trials.trees (at least two in every language the program
# reads) once each with every output format on, and prints per tree, each count with up to three
# examples (file and line; five of what was moved or lost):
#   coverage   the classes, types, functions and methods universal-ctags finds in the same
#              files ("tags"), each looked up in its place in the XML output: found (a member
#              or compound of that name, file and line, in the same scope, of a matching sort),
#              moved (its name in that file at another line or in another scope) or lost (with
#              the entry the XML has there instead); where the settings show only documented
#              declarations, those without a comment are counted apart ("lost, no comment"),
#              and in C-family trees the lost ones inside #if blocks once more ("lost in #if");
#              (found: the entry's own declaration lines, each entry standing for one
#              declaration of a kind, so that a sibling overload or a line shifted into the
#              body is not found);
#   invented   members named after a keyword of the language, or by a name ctags does not
#              know, in a file ctags reads;
#   names      compounds and members with names no identifier of the language can be
#              (brackets, blanks, __attribute__, __pad, an annotation as an enum constant) and
#              compounds nested in a scope the sources do not declare;
#   words      the words of each documentation comment (letters and digits; commands, markup
#              and markers left out) that the XML text of its entity, or of one near it in
#              its file, does not hold: as a number and a share of all comments' words;
#   signatures ctags's signatures (--fields=+S, C++ template parameters) against the XML's
#              argument string, <param> list and <templateparamlist>, blanks collapsed;
#   links      <ref> elements whose words name another entity than their target, and
#              parameter names that are links;
#   raw text   documentation that starts with a comment marker (<, !<, *) in the XML, and
#              comment markup left in the visible text of the HTML pages ({@, @param, \brief,
#              <see, C# generic crefs such as Task{T}, PHPDoc lines such as
#              "-param Record $record");
#   the run    exit status, "Error:" lines, crashes, time-outs (a run killed after the
#              time-out too), wall time and peak memory, and "no output" when it wrote no
#              compound;
#   readers    dead local links and anchors, pages invalid against the XHTML DTD, XML against
#              the run's schema, the DocBook book (after XInclude, against DocBook 5), make of
#              the LaTeX output, groff warnings other than "can't break line", perl -c of the
#              Perl module, LibreOffice's text of the RTF naming a class or file of the tree,
#              the AutoGen definitions; a format that wrote nothing fails its column, and a
#              reader that cannot run here is a fault of the bench, shown as "fault";
#   warnings   the run's warnings, in all and by kind.
# Then a table of every tree and count. The figures are saved in bench/trials-results/ (not
# committed); a later run prints what changed against the last saved figures, the counts that
# got worse first. Debian packages, npm packages and the checking tools are installed when
# missing. A benchmark, not a test: CI does not run it.
# Usage: bench/trials.sh [--jobs N] [--language L]... [--tree NAME]... [--list]
#                        [--against REV|BINARY|FILE] [--no-save] [--keep] [--no-readers]
#                        [quorvex binary]
#   --language and --tree pick trees (each may be given more than once); --list shows the
#   table's trees; --no-save leaves the saved figures as they are; --keep keeps each tree's
#   output below bench/trials-results/work/<tree>; --no-readers leaves the readers of the
#   formats out (the slowest part: their columns show "-"), for a quick look at the rest.
#   --against REV (a commit id, a branch such as main, anything git names) builds REV in release
#   mode in a worktree of its own below bench/trials-results/builds/ (once per commit; ccache
#   makes it quick) and runs both builds on every tree in three turns (six where the first
#   three look slower or are marked), the two side by side in each turn and started first in
#   turn (so --jobs N runs 2N programs at a time): then each tree also lists every member
#   whose brief, details, signature (<param> elements and template parameters too), location
#   or body location differs between the two, the members only one has, and the wall time and
#   peak memory as new/old ratios of the medians (wall marked where every turn's ratio passes
#   1.25 and the medians differ by more than 0.3 s, or where the new build's fastest run is
#   more than 1 s slower than the old one's: load only adds time). --against BINARY does the
#   same with a binary already built; --against FILE.json compares the counts with a saved
#   run-*.json instead.
# The exit status is 1 when a tree wrote no output, crashed or timed out, or when there is no
# binary to measure, else 0.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"

ARGS=()
GIVEN=
AGAINST=
while [ $# -gt 0 ]; do
  case "$1" in
  --against)
    AGAINST=${2:?trials.sh: --against needs a revision, a binary or a saved run}
    shift
    ;;
  --jobs | --language | --tree)
    ARGS+=("$1" "${2:?trials.sh: $1 needs a value}")
    shift
    ;;
  --list | --no-save | --keep | --no-readers) ARGS+=("$1") ;;
  -*)
    echo "trials.sh: unknown option $1"
    exit 2
    ;;
  *) GIVEN=$1 ;;
  esac
  shift
done

if [[ " ${ARGS[*]:-} " == *" --list "* ]]; then
  exec python3 "$ROOT/bench/trials.py" --binary none --list
fi
bench_tools trials.sh "$GIVEN" strict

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

# build_revision REV: builds REV's release binary in a worktree of its own, once per commit,
# and prints the binary's path (the build's own messages go to stderr)
build_revision() {
  local rev=$1 sha dir log
  if ! sha=$(git -C "$ROOT" rev-parse --verify --quiet "$rev^{commit}"); then
    echo "trials.sh: --against $rev is neither a binary, a saved run nor a revision git knows" >&2
    return 2
  fi
  dir=$RESULTS/builds/$sha
  log=$RESULTS/builds/$sha.log
  if [ ! -x "$dir/build/release/quorvex" ]; then
    mkdir -p "$RESULTS/builds"
    if [ ! -e "$dir/.git" ]; then
      rm -rf "$dir"
      git -C "$ROOT" worktree prune
      git -C "$ROOT" worktree add --detach -q "$dir" "$sha" >&2
    fi
    echo "trials.sh: building $rev (${sha:0:12}) in $dir; log in $log" >&2
    # the release flags of the README, so that ccache finds what other builds compiled
    if ! { cmake -S "$dir" -B "$dir/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DQUORVEX_TESTS=OFF && cmake --build "$dir/build/release" -j "${QUORVEX_BUILD_JOBS:-6}" \
      --target quorvex; } >"$log" 2>&1; then
      echo "trials.sh: $rev does not build; the last lines of $log:" >&2
      tail -15 "$log" >&2
      return 1
    fi
  fi
  echo "$dir/build/release/quorvex"
}

OLDBIN=
SAVED=
if [ -n "$AGAINST" ]; then
  if [[ "$AGAINST" == *.json ]] && [ -f "$AGAINST" ]; then
    SAVED=$(cd "$(dirname "$AGAINST")" && pwd)/$(basename "$AGAINST")
  elif [ -f "$AGAINST" ] && [ -x "$AGAINST" ]; then
    OLDBIN=$(cd "$(dirname "$AGAINST")" && pwd)/$(basename "$AGAINST")
  else
    OLDBIN=$(build_revision "$AGAINST") || exit 2
  fi
fi
[ -z "$SAVED" ] || ARGS+=(--against "$SAVED")
[ -z "$OLDBIN" ] || ARGS+=(--old-binary "$OLDBIN" --old-name "$AGAINST")

# The corpora sit beside the checkout in ../shared/corpora; a worktree's checkout may sit
# deeper than the main one, so its main checkout's neighbour counts too.
CORPORA=
COMMON=$(git -C "$ROOT" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
for c in "${QUORVEX_CORPORA:-}" "$ROOT/../shared/corpora" "$ROOT/../../shared/corpora" \
  ${COMMON:+"$(dirname "$COMMON")/../shared/corpora"}; do
  if [ -n "$c" ] && [ -d "$c" ]; then CORPORA=$(cd "$c" && pwd); break; fi
done
[ -n "$CORPORA" ] || echo "trials.sh: no ../shared/corpora beside the checkout (or QUORVEX_CORPORA); its trees are skipped"

# the JDK sources are installed on demand by the trees that need them
exec python3 "$ROOT/bench/trials.py" --binary "$BIN" --readers "$READERS" \
  --jdk-src "$(jdk_src_zip)" --cxx-headers "$(cxx_headers_dir)" --corpora "$CORPORA" \
  --results "$RESULTS" "${ARGS[@]}"
