#!/usr/bin/env bash
# Installs what is missing, builds the release binary and documents examples/basic.
#
# The example is a small library of plane shapes (examples/basic/src) with a main page and a
# Markdown page (doc/), and a whole program shown as an example (examples/). Its configuration,
# examples/basic/Revororu, turns on what a reader of the pages meets first: the navigation
# tree, the search box, the annotated source pages and the graphs. The run writes
#   examples/basic/out/html/   the pages; open index.html in a browser
#   examples/basic/out/shapes.tag   the tag file through which other projects link here
# Give BUILD_DIR to build elsewhere than build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"
BIN="$(pwd)/$BUILD/quorvex"
cd examples/basic
# a fresh output each time, so no page of an earlier run is left behind
rm -rf out
mkdir -p out
"$BIN" Revororu
INDEX="$(pwd)/out/html/index.html"
if [ ! -f "$INDEX" ]; then
  echo "quorvex wrote no $INDEX" >&2
  exit 1
fi
echo "The quorvex program: $BIN"
echo "Documentation of the example: $INDEX"
