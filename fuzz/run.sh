#!/bin/sh
# Fuzzes one target for a number of minutes. The committed corpus is where
# the search starts and is only read: what the search finds goes to a
# scratch folder in the build tree, build-fuzz/found/TARGET, and the next
# search goes on from there too. An input that breaks a property is left as
# fuzz/findings/TARGET-crash-... (or -timeout-, -leak-) for its row in the
# unit test of the part it broke, and the search stops with status 1.
#
# With --minimise, and only then, the committed corpus is rewritten after
# the search: what the search found is merged with the corpus into the
# smallest set of inputs that covers as much, which replaces the corpus.
#
# Usage: fuzz/run.sh TARGET MINUTES               searches (TARGET: game,
#                                                 names, keys, numbers)
#        fuzz/run.sh --minimise TARGET [MINUTES]  searches, then minimises
#                                                 the corpus (MINUTES 0 or
#                                                 none: only minimises)
# Needs the fuzz preset built: cmake --workflow --preset fuzz
set -eu

minimise=no
if [ "${1:-}" = --minimise ]; then
  minimise=yes
  shift
fi
if [ $# -lt 1 ] || { [ $minimise = no ] && [ $# -lt 2 ]; }; then
  echo "usage: fuzz/run.sh TARGET MINUTES, or fuzz/run.sh --minimise TARGET [MINUTES]" >&2
  exit 2
fi
target=$1
minutes=${2:-0}
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build-fuzz/fuzz/fuzz_$target
corpus=$root/fuzz/corpus/$target
found=$root/build-fuzz/found/$target

[ -x "$program" ] || { echo "build the fuzz preset first: $program is missing" >&2; exit 2; }
mkdir -p "$found" "$root/fuzz/findings"

# New inputs go to the scratch folder, the first one named, which is the one
# libFuzzer writes to; the corpus is read with it. Nice, as the machine is
# shared. A hang of more than ten seconds counts as a finding.
if [ "$minutes" -gt 0 ]; then
  status=0
  nice -n 15 "$program" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$root/fuzz/findings/$target-" "$found" "$corpus" || status=$?
  if [ $status -ne 0 ]; then
    echo "$target: a property broke; the input is in fuzz/findings/" >&2
    exit 1
  fi
fi
[ $minimise = yes ] || exit 0

# Kept small: edges count, not how often they ran (-use_counters=0), and the
# largest inputs are offered first, since one long game covers what many
# short ones do; the rest only add what those miss.
smallest=$root/build-fuzz/smallest/$target
largest=$root/build-fuzz/largest/$target
rm -rf "$smallest" "$largest" && mkdir -p "$smallest" "$largest"
ls -S "$corpus"/* "$found"/* 2>/dev/null | awk -F/ '!seen[$NF]++' | head -n 40 | xargs -r cp -t "$largest"
nice -n 15 "$program" -merge=1 -use_counters=0 "$smallest" "$largest"
nice -n 15 "$program" -merge=1 -use_counters=0 "$smallest" "$corpus" "$found"
rm -f "$corpus"/*
cp "$smallest"/* "$corpus"/
echo "$target: $(ls "$corpus" | wc -l) inputs kept in fuzz/corpus/$target"
