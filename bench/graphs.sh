#!/usr/bin/env bash
# Times the class, collaboration, include and call graphs on a generated C++ project: 600
# documented classes in 30 hierarchies of depth 4, each using three classes of other
# hierarchies through members and calling their functions, in 300 headers (two classes each) that include
# each other, with CALL_GRAPH and CALLER_GRAPH on.
# Runs: once without graphs (the baseline of the page steps), then with DOT_NUM_THREADS 1 and
# 8, each on a fresh output directory, then once more on the last output with nothing
# changed and a wrapper around the graph tool that counts its starts. Prints the wall time of
# the page-writing steps and of the "Running dot..." step (from the "-d time" prefixes), and
# the peak memory.
# Goals: with at least 8 cores, 8 workers take at most a fifth of the time of one in the
# "Running dot..." step; the unchanged second run starts no graph-tool process.
# Usage: bench/graphs.sh [quorvex binary]; CLASSES=n (a multiple of 20, default 600) scales
# the project, the headers staying at two classes each.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
bench_tools graphs.sh "${1:-}"
if ! command -v dot > /dev/null; then
  echo "graphs.sh: the graph tool dot is not installed (Debian package graphviz); nothing measured"
  exit 0
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

python3 - "$WORK/src" "${CLASSES:-600}" <<'PY'
import os, sys
root = sys.argv[1]
os.makedirs(root, exist_ok=True)
H, C = int(sys.argv[2]) // 20, 20  # hierarchies, classes per hierarchy
levels = [1, 3, 6, 10]             # depth 4
N = H * C
def name(h, i): return "H%02dC%02d" % (h, i)
# the base of each class: the tree of a hierarchy, level by level
base = {}
for h in range(H):
    first = [0]
    for n in levels: first.append(first[-1] + n)
    for lv in range(1, len(levels)):
        for k in range(levels[lv]):
            i = first[lv] + k
            base[(h, i)] = first[lv - 1] + k % levels[lv - 1]
classes = [(h, i) for h in range(H) for i in range(C)]
header_of = {c: n // 2 for n, c in enumerate(classes)}   # two classes per header
NH = N // 2
uses = {}
for n, (h, i) in enumerate(classes):
    uses[(h, i)] = [classes[(n + 7 * k + C) % N] for k in (1, 2, 3)]
headers = {}
for c in classes: headers.setdefault(header_of[c], []).append(c)
for hd, cls in headers.items():
    with open(os.path.join(root, "h%03d.h" % hd), "w") as f:
        f.write("/** \\file\n *  \\brief Header %d.\n */\n#ifndef H%03d_H\n#define H%03d_H\n" % (hd, hd, hd))
        deps = {header_of[(c[0], base[c])] for c in cls if c in base}
        deps |= {(hd + 1) % NH, (hd + 17) % NH, (hd + 101) % NH}
        deps.discard(hd)
        for d in sorted(deps): f.write('#include "h%03d.h"\n' % d)
        for c in cls:
            for u in uses[c]: f.write("class %s;\n" % name(*u))
        for c in cls:
            b = " : public %s" % name(c[0], base[c]) if c in base else ""
            f.write("/** \\brief Class %s. */\nclass %s%s {\npublic:\n" % (name(*c), name(*c), b))
            for k, u in enumerate(uses[c]):
                f.write("  /** \\brief Used class %d. */\n  %s *use%d;\n" % (k, name(*u), k))
            f.write("  /** \\brief Works. */\n  int work(int x);\n")
            f.write("  /** \\brief Helps. */\n  int help(int x) { return x + 1; }\n};\n")
        f.write("#endif\n")
# the bodies: every work() calls its own help() and the work() of the classes it uses
with open(os.path.join(root, "bodies.cpp"), "w") as f:
    f.write("/** \\file\n *  \\brief Bodies.\n */\n")
    for hd in sorted(headers): f.write('#include "h%03d.h"\n' % hd)
    for c in classes:
        f.write("int %s::work(int x)\n{\n  int r = help(x);\n" % name(*c))
        for k, u in enumerate(uses[c]): f.write("  r += use%d->work(x);\n" % k)
        f.write("  return r;\n}\n")
PY

# configuration: $1 = output directory, $2 = HAVE_DOT, $3 = DOT_NUM_THREADS, $4 = DOT_PATH
config() {
  cat > "$WORK/Revororu" <<CFG
PROJECT_NAME     = Graphs
INPUT            = src
OUTPUT_DIRECTORY = $1
GENERATE_LATEX   = NO
SEARCHENGINE     = NO
WARNINGS         = NO
VERBATIM_HEADERS = NO
HAVE_DOT         = $2
CALL_GRAPH       = YES
CALLER_GRAPH     = YES
DOT_NUM_THREADS  = $3
DOT_PATH         = $4
CFG
}

# run LABEL: runs the binary and prints the page steps, the graph step and the peak memory
run() {
  echo "== $1"
  (cd "$WORK" && /usr/bin/time -f "peak memory %M KiB, elapsed %e s" "$BIN" -d time Revororu \
     > run.log 2> time.log) || { tail -20 "$WORK/time.log"; exit 1; }
  # each step lasts until the next timed line; the page steps run from the style sheet to
  # "Running dot...", the graph step from there to the first line that is not part of it
  awk '
    /^[0-9.]+ sec: / { t = $1 + 0; line = $0; sub(/^[0-9.]+ sec: /, "", line);
      if (line ~ /^Running dot for graph|^Generating dot graphs|^Patching output file/) next;
      if (line ~ /^Generating (docs for|code for|call graph|caller graph)/) next;
      if (prev ~ /^Generating (file|class|namespace|group|page) documentation/ || prev ~ /^Generating file sources/)
        { printf "  %8.3f s  %s\n", t - pt, prev; pages += t - pt }
      if (prev ~ /^Generating style sheet/) start = pt;
      if (prev ~ /^finalizing index lists/) pagesAll = t - start;
      if (prev ~ /^Running dot\.\.\./) dotStep = t - pt;
      prev = line; pt = t }
    END { printf "  %8.3f s  all page-writing steps (style sheet to Running dot)\n", pagesAll;
          printf "  %8.3f s  Running dot... step\n", dotStep;
          printf "DOT %.3f\nPAGES %.3f\n", dotStep, pagesAll }' "$WORK/run.log" > "$WORK/steps.txt"
  grep -v '^DOT \|^PAGES ' "$WORK/steps.txt"
  DOT=$(sed -n 's/^DOT //p' "$WORK/steps.txt")
  PAGES=$(sed -n 's/^PAGES //p' "$WORK/steps.txt")
  echo "  graph jobs: $(grep -c '^[0-9.]* sec: Running dot for graph' "$WORK/run.log" || true)"
  tail -1 "$WORK/time.log"
}

echo "project: $(ls "$WORK/src" | wc -l) files; $(nproc) processors"
config out0 NO 1 ""
run "without graphs"
BASE_PAGES=$PAGES
config out1 YES 1 ""
run "graphs, DOT_NUM_THREADS = 1"
DOT1=$DOT; PAGES1=$PAGES
config out8 YES 8 ""
run "graphs, DOT_NUM_THREADS = 8"
DOT8=$DOT
# the unchanged run: the same output directory, the tool behind a counting wrapper
mkdir -p "$WORK/tool"
printf '#!/bin/sh\necho run >> "%s/starts"\nexec dot "$@"\n' "$WORK" > "$WORK/tool/dot"
chmod +x "$WORK/tool/dot"
config out8 YES 8 "$WORK/tool/"
run "graphs, DOT_NUM_THREADS = 8, nothing changed"
STARTS=$( [ -f "$WORK/starts" ] && wc -l < "$WORK/starts" || echo 0)
echo
awk -v b="$BASE_PAGES" -v p="$PAGES1" 'BEGIN { printf "graphs add %.3f s to the page steps (%.3f s without, %.3f s with)\n", p - b, b, p }'
awk -v a="$DOT1" -v b="$DOT8" -v n="$(nproc)" 'BEGIN {
  if (b > 0) printf "Running dot: %.3f s with 1 worker, %.3f s with 8: ratio %.2f (goal: at most 0.20 with at least 8 cores; %d here)\n", a, b, b / a, n }'
echo "graph-tool starts in the unchanged run: $STARTS (goal: 0)"

# the LaTeX figures of the class diagrams, when that benchmark is there
[ -x "$HERE/graphs_latex.sh" ] && "$HERE/graphs_latex.sh" "$BIN"
exit 0
