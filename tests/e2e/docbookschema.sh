#!/usr/bin/env bash
# Reports how far a DocBook book written by quorvex keeps to the DocBook 5.0 schema: the book is
# expanded by XInclude and validated against the RELAX NG schema of docbook5-xml. Prints the
# number of complaints and the most frequent kinds; the exit status is 0 whatever it finds (1
# only when the book or the schema is missing).
#   usage: docbookschema.sh <docbook output directory>
set -u
dir=${1:?usage: docbookschema.sh <docbook output directory>}
schema=/usr/share/xml/docbook/schema/rng/5.0/docbook.rng
[ -f "$schema" ] || { echo "no DocBook 5.0 schema: install docbook5-xml"; exit 1; }
[ -f "$dir/index.xml" ] || { echo "no book: $dir/index.xml"; exit 1; }
report=$(xmllint --noout --xinclude --nonet --relaxng "$schema" "$dir/index.xml" 2>&1)
complaints=$(printf '%s\n' "$report" | grep -c 'validity error' || true)
echo "DocBook 5.0 validation of $dir/index.xml: $complaints complaints"
printf '%s\n' "$report" | grep 'validity error' | sed -E 's/^[^:]*:[0-9]+: //' | sort |
  uniq -c | sort -rn | head -20
exit 0
