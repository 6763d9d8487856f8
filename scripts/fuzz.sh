#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/: scripts/fuzz.sh [--jobs N] [target] [seconds]
# Without a target every one runs; each runs 60 seconds unless told otherwise, starting from
# its seed corpus in fuzz/corpus/<target>/, on N worker processes (1 by default). At the end
# of each target it prints the executions run and the edges its corpus covers. Exits non-zero
# when a target finds a fault; the crashing input is left in build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=1
if [ "${1:-}" = "--jobs" ]; then
  JOBS=${2:-}
  shift 2 || true
fi
if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: --jobs needs a number of workers, 1 or more" >&2
  exit 2
fi
TARGET=${1:-}
SECONDS_PER_TARGET=${2:-60}

if ! command -v clang++-14 >/dev/null 2>&1 && ! command -v clang++ >/dev/null 2>&1 ||
   ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  echo "fuzz.sh: clang or libclang-rt-14-dev missing, installing them"
  if ! bash scripts/deps.sh clang libclang-rt-14-dev; then
    echo "fuzz.sh: clang and libFuzzer cannot be installed here; nothing fuzzed"
    exit 0
  fi
fi
CC=$(command -v clang-14 || command -v clang)
CXX=$(command -v clang++-14 || command -v clang++)

BUILD=build/fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_FUZZ=ON -DQUORVEX_TESTS=OFF \
  -DQUORVEX_SANITIZE=OFF -DCMAKE_C_COMPILER="$CC" -DCMAKE_CXX_COMPILER="$CXX" >/dev/null

if [ -n "$TARGET" ]; then
  TARGETS=("${TARGET}_fuzz")
else
  TARGETS=()
  for f in fuzz/*_fuzz.cpp; do TARGETS+=("$(basename "$f" .cpp)"); done
fi
cmake --build "$BUILD" -j4 --target "${TARGETS[@]}"

status=0
for t in "${TARGETS[@]}"; do
  name=${t%_fuzz}
  work="$BUILD/corpus/$name"
  findings="$BUILD/findings/$name"
  mkdir -p "$work" "$findings"
  log="$BUILD/findings/$name.log"
  echo "fuzz.sh: running $name for ${SECONDS_PER_TARGET}s on $JOBS worker(s)"
  workers=()
  if [ "$JOBS" -gt 1 ]; then workers=(-fork="$JOBS"); fi
  # new inputs go to the work corpus; the seeds in fuzz/corpus stay as committed. The
  # entropic schedule is off: with the whole library linked in its bookkeeping took most of
  # the time of a run.
  if ! ASAN_OPTIONS=detect_leaks=1 "$BUILD/fuzz/$t" "${workers[@]}" -entropic=0 \
       -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$findings/" "$work" "fuzz/corpus/$name" 2>&1 | tee "$log"; then
    echo "fuzz.sh: $name found a fault; see $findings"
    status=1
  fi
  # executions: the last count a single worker or the fork supervisor printed
  runs=$(grep -aoE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)
  done_runs=$(grep -aoE '^Done [0-9]+ runs' "$log" | tail -n 1 | grep -oE '[0-9]+' || true)
  runs=${done_runs:-${runs:-0}}
  # edges: what the corpus left behind covers, measured by replaying it once (a slow input
  # it reports goes with the findings, not into the current directory)
  edges=$("$BUILD/fuzz/$t" -runs=0 -artifact_prefix="$findings/" "$work" "fuzz/corpus/$name" 2>&1 |
          grep -aoE 'INITED cov: [0-9]+' | tail -n 1 | grep -oE '[0-9]+' || true)
  echo "fuzz.sh: $name: ${runs} executions, ${edges:-0} edges covered"
done
exit $status
