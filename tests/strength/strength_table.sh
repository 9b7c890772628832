#!/bin/sh
# The strength table program, run with a few games per pairing, against the
# table it printed when the figures were last checked: every figure, the
# simulated rates (each game comes from its own seed, so they repeat), the
# check's verdict and the exit status. Only the times differ from run to
# run: the numbers on those lines are masked on both sides.
#
# Usage: strength_table.sh PROGRAM EXPECTED
set -eu
program=$1
expected=$2
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

"$program" 2000 >"$actual" || { echo "the table program exited with $?" >&2; exit 1; }
mask='/games\/s|processor time|on the clock/ s/[0-9]+(\.[0-9]+)?/N/g'
if ! sed -E "$mask" "$actual" | diff -u "$expected" -; then
  echo "the table differs from $expected (above, - expected, + printed)" >&2
  exit 1
fi
