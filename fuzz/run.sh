#!/bin/sh
# Fuzzes one target for a number of minutes, then minimises its committed
# corpus: what the search found is merged with the corpus into the smallest
# set of inputs that covers as much, which replaces the corpus. An input
# that breaks a property is left as fuzz/findings/TARGET-crash-... (or
# -timeout-, -leak-) for its row in the unit test of the part it broke.
#
# Usage: fuzz/run.sh TARGET MINUTES     (TARGET: game, names, keys, numbers;
#                                        MINUTES 0 only minimises)
# Needs the fuzz preset built: cmake --workflow --preset fuzz
set -eu

target=$1
minutes=$2
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build-fuzz/fuzz/fuzz_$target
corpus=$root/fuzz/corpus/$target
found=$root/build-fuzz/found/$target
smallest=$root/build-fuzz/smallest/$target

[ -x "$program" ] || { echo "build the fuzz preset first: $program is missing" >&2; exit 2; }
mkdir -p "$found" "$root/fuzz/findings"
rm -rf "$smallest" && mkdir -p "$smallest"

# New inputs go to a scratch folder, read together with the corpus; nice, as
# the machine is shared. A hang of more than ten seconds counts as a finding.
if [ "$minutes" -gt 0 ]; then
  nice -n 15 "$program" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$root/fuzz/findings/$target-" "$found" "$corpus"
fi

# Kept small: edges count, not how often they ran (-use_counters=0), and the
# largest inputs are offered first, since one long game covers what many
# short ones do; the rest only add what those miss.
largest=$root/build-fuzz/largest/$target
rm -rf "$largest" && mkdir -p "$largest"
ls -S "$corpus"/* "$found"/* 2>/dev/null | awk -F/ '!seen[$NF]++' | head -n 40 | xargs -r cp -t "$largest"
nice -n 15 "$program" -merge=1 -use_counters=0 "$smallest" "$largest"
nice -n 15 "$program" -merge=1 -use_counters=0 "$smallest" "$corpus" "$found"
rm -f "$corpus"/*
cp "$smallest"/* "$corpus"/
echo "$target: $(ls "$corpus" | wc -l) inputs kept in fuzz/corpus/$target"
