# Shared set-up of the benchmark scripts; sourced, not run.

# bench_tools NAME [BINARY] [strict]: sets BIN to the quorvex binary given, else to the release or
# test build's, as an absolute path (the runs happen in scratch directories), and checks that
# /usr/bin/time is there. Without either, says so and ends the script with status 0: a bench
# that cannot measure measures nothing rather than failing. With "strict" it ends with status 1
# instead, for a bench whose status says whether the program did its work.
bench_tools() {
  local name=$1 given=${2:-} strict=${3:-} root status=0
  [ "$strict" != strict ] || status=1
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  BIN=$given
  if [ -z "$BIN" ]; then
    for b in "$root/build/release/quorvex" "$root/build/test/quorvex"; do
      if [ -x "$b" ]; then BIN=$b; break; fi
    done
  fi
  if [ -z "$BIN" ] || [ ! -x "$BIN" ]; then
    if [ -n "$given" ]; then
      echo "$name: $given is not an executable quorvex binary; nothing measured" >&2
    else
      echo "$name: no quorvex binary found (build build/release first, or give one); nothing measured" >&2
    fi
    exit $status
  fi
  BIN=$(cd "$(dirname "$BIN")" && pwd)/$(basename "$BIN")
  if [ ! -x /usr/bin/time ]; then
    echo "$name: /usr/bin/time missing (Debian package time); nothing measured" >&2
    exit $status
  fi
}

# jdk_src_zip: prints the path of the JDK 17 sources (src.zip of Debian's openjdk-17-source),
# or nothing when the package is not installed.
jdk_src_zip() {
  ls /usr/lib/jvm/java-17-openjdk*/lib/src.zip /usr/lib/jvm/openjdk-17*/lib/src.zip 2>/dev/null |
    head -1 || true
}

# cxx_headers_dir: prints the directory of the installed g++'s C++ library headers.
cxx_headers_dir() {
  local major
  major=$(g++ -dumpversion 2>/dev/null | cut -d. -f1 || true)
  echo "/usr/include/c++/${major:-12}"
}

# grow_shape NAME N GENERATOR [CONFIG LINES]: measures how one input shape grows. For each of
# N, 2N and 4N it calls "GENERATOR SIZE DIR" to write the sources into DIR, runs $BIN over
# them (the config lines given, on top of an XML- and HTML-only run without warnings), and
# prints user+system seconds, peak memory and output size, then the growth of each doubling
# (about 2 when the cost is linear, 4 when it is the square).
grow_shape() {
  local name=$1 n=$2 gen=$3 extra=${4:-} work size prev_t="" prev_m="" t m out line
  work=$(mktemp -d)
  for size in "$n" $((n * 2)) $((n * 4)); do
    rm -rf "$work/src" "$work/out"
    mkdir -p "$work/src" "$work/out"
    "$gen" "$size" "$work/src"
    {
      echo "INPUT            = $work/src"
      echo "OUTPUT_DIRECTORY = $work/out"
      echo "GENERATE_LATEX   = NO"
      echo "GENERATE_XML     = YES"
      echo "SEARCHENGINE     = NO"
      echo "WARNINGS         = NO"
      echo "QUIET            = YES"
      [ -n "$extra" ] && printf '%s\n' "$extra"
    } > "$work/cfg"
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$BIN" "$work/cfg" > "$work/log" 2>&1 || {
      echo "$name: run at $size failed:"; tail -5 "$work/log"; rm -rf "$work"; return 1; }
    read -r tu ts m < "$work/time"
    t=$(awk -v u="$tu" -v s="$ts" 'BEGIN { printf "%.2f", u + s }')
    out=$(du -sk "$work/out" | cut -f1)
    line="$name N=$size: cpu ${t}s, peak ${m} KB, output ${out} KB"
    if [ -n "$prev_t" ]; then
      line+=$(awk -v a="$t" -v b="$prev_t" -v c="$m" -v d="$prev_m" \
        'BEGIN { printf ", doubling: time x%.2f, memory x%.2f", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }')
    fi
    echo "$line"
    prev_t=$t; prev_m=$m
  done
  rm -rf "$work"
}

# bench_cfg FILE SRC OUT [CONFIG LINES]: writes to FILE the XML- and HTML-only configuration
# without warnings that reads SRC into OUT, the lines given on top.
bench_cfg() {
  local file=$1 src=$2 out=$3 extra=${4:-}
  {
    echo "INPUT            = $src"
    echo "OUTPUT_DIRECTORY = $out"
    echo "GENERATE_LATEX   = NO"
    echo "GENERATE_XML     = YES"
    echo "SEARCHENGINE     = NO"
    echo "WARNINGS         = NO"
    echo "QUIET            = YES"
    if [ -n "$extra" ]; then printf '%s\n' "$extra"; fi
  } > "$file"
}

# cpu_seconds CFG [LIMIT]: runs $BIN over the configuration CFG and prints its user+system
# seconds, or ">LIMIT" when it did not end within LIMIT seconds of wall time (default 120).
cpu_seconds() {
  local cfg=$1 limit=${2:-120} tf
  tf=$(mktemp)
  if /usr/bin/time -f "%U %S" -o "$tf" timeout "$limit" "$BIN" "$cfg" > /dev/null 2>&1; then
    awk '{ printf "%.2f", $1 + $2 }' "$tf"
  else
    echo ">$limit"
  fi
  rm -f "$tf"
}

# cpu_seconds_pair WORK SRC_A LINES_A SRC_B LINES_B [LIMIT]: times the configuration reading
# SRC_A with the lines LINES_A on top, then the one reading SRC_B with LINES_B, each into an
# empty WORK/out, and prints their seconds as "A B" (each as cpu_seconds prints it).
cpu_seconds_pair() {
  local work=$1 a=$2 la=$3 b=$4 lb=$5 limit=${6:-120} ta tb
  bench_cfg "$work/a.cfg" "$a" "$work/out" "$la"
  bench_cfg "$work/b.cfg" "$b" "$work/out" "$lb"
  rm -rf "$work/out"
  ta=$(cpu_seconds "$work/a.cfg" "$limit")
  rm -rf "$work/out"
  tb=$(cpu_seconds "$work/b.cfg" "$limit")
  echo "$ta $tb"
}

# ratio A B: A/B to two places, or "-" when either is no number.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0 && a !~ />/ && b !~ />/) printf "%.2f", a / b; else printf "-" }'
}
