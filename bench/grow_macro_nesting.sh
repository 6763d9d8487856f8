#!/usr/bin/env bash
# A call of a function-like macro nested D deep, with MACRO_EXPANSION on, against the text it
# expands to read as plain source: prints the cpu seconds of each and their ratio for D from 9
# to 12 (the text triples with each level), for "#define F(x) G(x) x G(x)" and for
# "#define F(x) F(x) x) F(x)", which names itself. A benchmark, not a test.
# Usage: bench/grow_macro_nesting.sh [quorvex binary] [depths...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
bench_tools grow_macro_nesting.sh "${1:-}"
shift || true
DEPTHS=("$@")
[ ${#DEPTHS[@]} -gt 0 ] || DEPTHS=(9 10 11 12)
LIMIT=${LIMIT:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# nested KIND D: the call; expanded KIND D: the text it expands to
nested() {
  awk -v d="$2" -v k="$1" 'BEGIN {
    if (k == "plain") print "#define F(x) G(x) x G(x)"; else print "#define F(x) F(x) x) F(x)"
    s = "x"; for (i = 0; i < d; i++) s = "F(" s ")"
    print "int l = " s ";"
  }'
}
expanded() {
  awk -v d="$2" -v k="$1" 'BEGIN {
    s = "x"
    for (i = 0; i < d; i++)
      s = (k == "plain") ? "G(" s ") " s " G(" s ")" : "F(" s ") " s ") F(" s ")"
    print "int l = " s ";"
  }'
}
for kind in plain self; do
  for d in "${DEPTHS[@]}"; do
    rm -rf "$work/m" "$work/p"
    mkdir -p "$work/m" "$work/p"
    nested "$kind" "$d" > "$work/m/n.cpp"
    expanded "$kind" "$d" > "$work/p/n.cpp"
    read -r m p < <(cpu_seconds_pair "$work" "$work/m" "MACRO_EXPANSION = YES" "$work/p" "" "$LIMIT")
    kb=$(( $(wc -c < "$work/p/n.cpp") / 1024 ))
    echo "macro $kind nested $d deep (${kb} KB expanded): expansion ${m}s, as plain source ${p}s, ratio $(ratio "$m" "$p")"
  done
done
