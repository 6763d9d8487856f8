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
