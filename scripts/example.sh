#!/usr/bin/env bash
# Installs what is missing, builds the release binary and documents examples/basic.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF
cmake --build "$BUILD" -j "$(nproc)"
BIN="$(pwd)/$BUILD/quorvex"
cd examples/basic
"$BIN" Revororu
echo "Documentation of the example goes to $(pwd)/out"
