#!/usr/bin/env bash
# Times the index pages and the navigation tree on a generated C++ project of N documented
# classes (ten documented members each) in N/10 headers, spread over namespaces and groups,
# with related pages, for N = 10000 and N = 20000 (or the counts given). Prints the time of
# each index step (from "-d time") and the peak memory, and the ratio of the two largest runs.
# Each N is run twice: with the navigation tree, and with the four help projects (Eclipse
# help, HTML Help, Qt Help, documentation set) in its place.
# Goal: every step linear (twice N at most 2.2 times as long); the index hierarchy with the
# navigation data under 30 s at N = 20000 with the release build.
# Usage: bench/index_large.sh [quorvex binary] [N ...]
set -euo pipefail
BIN=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release/quorvex}
shift || true
BIN=$(readlink -f "$BIN")
COUNTS=("$@")
[ ${#COUNTS[@]} -eq 0 ] && COUNTS=(10000 20000)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

generate() { # $1 = number of classes, $2 = project directory
  python3 - "$1" "$2" <<'PY'
import os, sys
n, root = int(sys.argv[1]), sys.argv[2]
os.makedirs(os.path.join(root, "src"), exist_ok=True)
headers = max(1, n // 10)
groups = max(1, n // 100)
with open(os.path.join(root, "src", "groups.h"), "w") as f:
    for g in range(groups):
        parent = "\n *  \\ingroup g%d" % (g // 10) if g >= 10 else ""
        f.write("/** \\defgroup g%d Group %d%s\n *  \\brief Group %d.\n */\n" % (g, g, parent, g))
for h in range(headers):
    d = os.path.join(root, "src", "d%d" % (h // 100))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "h%d.h" % h), "w") as f:
        f.write("/** \\file\n *  \\brief Header %d.\n */\n" % h)
        f.write("/** \\brief Namespace %d. */\nnamespace ns%d {\n" % (h // 5, h // 5))
        for c in range(h * 10, min(n, h * 10 + 10)):
            f.write("/** \\brief Class %d.\n *  \\ingroup g%d\n */\nclass C%d {\npublic:\n"
                    % (c, c % groups, c))
            for m in range(10):
                f.write("  /** \\brief Member %d of class %d. */\n  int m%d(int a);\n" % (m, c, m))
            f.write("};\n")
        f.write("}\n")
with open(os.path.join(root, "src", "pages.qvx"), "w") as f:
    f.write("/** \\mainpage Large project\n")
    for p in range(max(1, n // 200)):
        f.write("\\subpage p%d\n" % p)
    f.write("*/\n")
    for p in range(max(1, n // 200)):
        f.write("/** \\page p%d Page %d\n\\section p%ds Section of page %d\nText.\n*/\n"
                % (p, p, p, p))
PY
}

declare -A TOTAL
for n in "${COUNTS[@]}"; do
  dir="$WORK/n$n"
  generate "$n" "$dir"
  for variant in nav help; do
  if [ "$variant" = nav ]; then
    extra="GENERATE_TREEVIEW = YES"
  else
    extra=$'GENERATE_TREEVIEW = NO\nGENERATE_ECLIPSEHELP = YES\nGENERATE_HTMLHELP = YES\nGENERATE_QHP = YES\nQHP_NAMESPACE = org.large\nQHP_VIRTUAL_FOLDER = doc\nGENERATE_DOCSET = YES'
  fi
  cat > "$dir/Revororu" <<CFG
PROJECT_NAME      = Large
INPUT             = src
RECURSIVE         = YES
OUTPUT_DIRECTORY  = out
GENERATE_LATEX    = NO
$extra
SEARCHENGINE      = NO
WARNINGS          = NO
# the headers' source pages are not what this measures (and take longer than all the rest)
VERBATIM_HEADERS  = NO
CFG
  echo "== N = $n ($variant): $(find "$dir/src" -name '*.h' | wc -l) headers"
  (cd "$dir" && /usr/bin/time -f "peak memory %M KiB, elapsed %e s" "$BIN" -d time Revororu \
     > run.log 2> time.log) || { cat "$dir/time.log"; exit 1; }
  # each step lasts until the next message; the index steps run from the main page to the
  # end of the index lists, where the help projects are written
  awk '
    /^[0-9.]+ sec: / { t = $1 + 0; sub(/^[0-9.]+ sec: /, "");
      if (prev != "" && idx) { printf "  %8.3f s  %s\n", t - pt, prev; sum += t - pt }
      if ($0 ~ /^Generating index page/) idx = 1;
      if (prev ~ /^finalizing index lists/) idx = 0;
      prev = $0; pt = t }
    END { printf "TOTAL %.3f\n", sum }' "$dir/run.log" > "$dir/steps.txt"
  grep -v '^TOTAL' "$dir/steps.txt"
  TOTAL[$n-$variant]=$(sed -n 's/^TOTAL //p' "$dir/steps.txt")
  echo "  index hierarchy with the $variant sinks: ${TOTAL[$n-$variant]} s"
  tail -1 "$dir/time.log"
  rm -rf "$dir/out"
  done
done
if [ ${#COUNTS[@]} -ge 2 ]; then
  a=${COUNTS[-2]}; b=${COUNTS[-1]}
  for variant in nav help; do
    awk -v x="${TOTAL[$a-$variant]}" -v y="${TOTAL[$b-$variant]}" -v a="$a" -v b="$b" -v v="$variant" \
      'BEGIN { if (x > 0) printf "ratio N=%s / N=%s (%s): %.2f (goal: at most 2.2 for twice N)\n", b, a, v, y / x }'
  done
fi
