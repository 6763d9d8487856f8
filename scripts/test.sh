#!/usr/bin/env bash
# Installs what is missing, builds quorvex with sanitizers and runs every test.
# QUORVEX_WERROR=ON makes compiler warnings errors (CI sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD=${BUILD_DIR:-build/test}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON -DQUORVEX_TESTS=ON \
  -DQUORVEX_WERROR="${QUORVEX_WERROR:-OFF}"
cmake --build "$BUILD" -j "$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)"
