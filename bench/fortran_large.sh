#!/usr/bin/env bash
# Highlights two generated Fortran sources of 100,000 lines each (free form and fixed form)
# through a whole run with SOURCE_BROWSER, at the full size and at half of it, and prints for
# each run the time of the source-page step (from -d time), the wall time and the peak
# memory, and per form how much longer the full size took than the half (about 2 when the
# highlighting is linear). The sources mix modules, use statements with ONLY lists, derived
# types, declarations, procedures, control flow, literals and comments. A benchmark, not a
# test.
# Usage: bench/fortran_large.sh [lines] [quorvex binary]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
LINES=${1:-100000}
. "$ROOT/bench/common.sh"
bench_tools fortran_large.sh "${2:-}"

# fortran_free_source LINES FILE: a free-form source of about LINES lines.
fortran_free_source() {
  awk -v n="$1" 'BEGIN {
    l = 0; u = 0
    while (l < n) {
      printf "!> Module number %d.\nmodule mod%d\n  use iso_c_binding, only: c_int, c_double\n", u, u
      printf "  implicit none\n  type :: point%d\n    real(8) :: x, y !< coordinates\n", u
      printf "  end type point%d\ncontains\n  !> Distance of two points.\n", u
      printf "  real function dist%d(a, b)\n    type(point%d), intent(in) :: a, b\n", u, u
      printf "    integer :: i\n    do i = 1, 10\n      If (a%%x > b%%x .and. i /= 3) Then\n"
      printf "        dist%d = sqrt((a%%x - b%%x)**2 + (a%%y - b%%y)**2)\n", u
      printf "      ElseIf (i == 4) then\n        print *, \"no .and. distance\" ! done\n"
      printf "      end if\n    end do\n  end function dist%d\nend module mod%d\n\n", u, u
      l += 22; u++
    }
  }' > "$2"
}

# fortran_fixed_source LINES FILE: a fixed-form source of about LINES lines. Its routines end
# with a plain END, which closes no unit, so every use stays open to the end of the text.
fortran_fixed_source() {
  awk -v n="$1" 'BEGIN {
    l = 0; u = 0
    while (l < n) {
      printf "C     Routine number %d\n      SUBROUTINE SUB%d(N, X)\n", u, u
      printf "      USE MOD%d\n", u
      printf "      INTEGER N\n      DOUBLE PRECISION X(N)\n      DO 10 I = 1, N\n"
      printf "         IF (X(I) .GT. 0.0D0) THEN\n            X(I) = X(I) * 2.0D0\n"
      printf "     &         + 1.0D0\n         ENDIF\n   10 CONTINUE\n"
      printf "      WRITE(*,*) '"'"'DONE'"'"'\n      END\n"
      l += 13; u++
    }
  }' > "$2"
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# run SRC: one documentation run over $WORK/SRC; prints the source-page seconds.
run() {
  local src=$1
  mkdir -p "$WORK/$src.out"
  cat > "$WORK/$src.cfg" <<CFG
INPUT            = $WORK/$src
SOURCE_BROWSER   = YES
OUTPUT_DIRECTORY = $WORK/$src.out
GENERATE_LATEX   = NO
SEARCHENGINE     = NO
WARNINGS         = NO
CFG
  /usr/bin/time -f "%e %M" -o "$WORK/time" "$BIN" -d time "$WORK/$src.cfg" > "$WORK/log" 2>&1
  local step wall mem
  step=$(sed -n 's/^Spent \([0-9.]*\) seconds in Generating file sources.*/\1/p' "$WORK/log")
  read -r wall mem < "$WORK/time"
  echo "$src: $(wc -l < "$WORK/$src") lines, source pages ${step:-?}s, wall ${wall}s, peak ${mem} KB" >&2
  echo "${step:-0}"
}

HALF=$((LINES / 2))
for form in free fixed; do
  ext=f90
  [ "$form" = fixed ] && ext=f
  "fortran_${form}_source" "$LINES" "$WORK/full.$ext"
  "fortran_${form}_source" "$HALF" "$WORK/half.$ext"
  half=$(run "half.$ext")
  full=$(run "full.$ext")
  awk -v f="$full" -v h="$half" -v form="$form" \
    'BEGIN { if (h > 0) printf "%s form: full size took %.2f times the half\n", form, f / h }' >&2
done
