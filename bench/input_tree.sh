#!/usr/bin/env bash
# Times the input phase on a large tree of headers (default /usr/include) and prints the
# elapsed time and peak memory. Usage: bench/input_tree.sh [tree] [quorvex binary]
set -euo pipefail
TREE=${1:-/usr/include}
BIN=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/release/quorvex}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cat > "$WORK/Revororu" <<CFG
INPUT            = $TREE
RECURSIVE        = YES
OUTPUT_DIRECTORY = $WORK/out
QUIET            = YES
WARNINGS         = NO
CFG
echo "files: $(find "$TREE" -type f | wc -l) in $TREE"
cd "$WORK"
/usr/bin/time -f "elapsed %e s, peak memory %M KiB" "$BIN" Revororu
