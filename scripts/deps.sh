#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run quorvex.
# Only what is missing is installed, so this takes a second when all is there.
# Given package names as arguments, it sees to those instead (scripts/fuzz.sh does).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  flex bison
  libre2-dev libexpat1-dev libmd-dev liblodepng-dev zlib1g-dev libmimalloc-dev
  libgtest-dev googletest
  libxml2-utils xsltproc sqlite3 python3
  # reading the help projects back: the Qt help generator, an HTML Help compiler and lister
  qhelpgenerator-qt5 fp-utils make tar
  graphviz fonts-freefont-ttf w3c-sgml-lib
  libjs-jquery libjs-jquery-ui libjs-jquery-scrollto nodejs
  php-cli # the server-based search scripts, served by PHP's built-in web server
  # compiling the LaTeX output in the tests: pdflatex, makeindex, bibtex, dvips, ps2pdf, psnup
  texlive-latex-base texlive-latex-recommended texlive-latex-extra texlive-fonts-recommended
  ghostscript psutils
  # EPS figures to PDF, message-sequence charts, formulas typeset in the browser, the htags
  # source browser, and reading the PDF back
  texlive-font-utils mscgen libjs-mathjax global poppler-utils
  # opening the HTML pages in a real browser
  chromium chromium-driver python3-selenium
  # reading the RTF output back
  libreoffice-writer-nogui
  # reading the man pages back: groff and mandoc check them, man-db indexes and shows them
  groff-base man-db mandoc
  # real D-Bus introspection files for the D-Bus reader's tests
  packagekit
  # real Tcl and Tk libraries for the Tcl reader's tests
  libtcl8.6 libtk8.6
  # the VHDL library sources that the VHDL front end's corpus test and benchmark read
  ghdl-common
  # checking that the VHDL fixture design is legal VHDL-2008 (ghdl -s)
  ghdl ghdl-mcode
  # real Fortran module sources for the Fortran scanner's tests (in GCC's finclude directory)
  gfortran-12
  # reading the DocBook output back: the DocBook 5 schema and the style sheets that render it
  docbook5-xml docbook-xsl-ns xsltproc
)
if [ $# -gt 0 ]; then PACKAGES=("$@"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
