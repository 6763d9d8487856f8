#!/usr/bin/env bash
# A VHDL entity with N ports: grows N, 2N, 4N and prints time, peak memory, output size and the
# growth per doubling.
# A benchmark, not a test.
# Usage: bench/grow_vhdl_ports.sh [N] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/bench/common.sh"
N=${1:-16000}
bench_tools grow_vhdl_ports.sh "${2:-}"

gen() {
  awk -v n="$1" 'BEGIN {
    print "--! @brief An entity of many ports."
    print "entity wide is"
    print "  port ("
    for (i = 0; i < n; i++) printf "    p%d : in std_logic%s --! port %d\n", i, (i < n - 1 ? ";" : ""), i
    print "  );"
    print "end entity wide;"
  }' > "$2/wide.vhd"
}
grow_shape "VHDL ports" "$N" gen "OPTIMIZE_OUTPUT_VHDL = YES"
