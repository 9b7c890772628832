#!/usr/bin/env bash
# How fast the game reads a pipe: a name line of 10 MB (goal: under 1 s more
# than a short name), against the same game with a short name, both ending
# at the end of input after the name. The game reads a pipe in blocks.
# Usage: bench/piped_name.sh [game]   (default: build-play/tallyquibble)
set -euo pipefail

game=${1:-build-play/tallyquibble}
[[ -x $game ]] || { echo "needs $game: cmake --workflow --preset play" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TIMEFORMAT='%3R'

{ printf '21'; head -c 10000000 /dev/zero | tr '\0' x; printf '\n'; } >"$scratch/long"
printf '21Ann\n' >"$scratch/short"

elapsed() { { time "$game" <"$1" >/dev/null || true; } 2>&1; }

short=$(elapsed "$scratch/short")
long=$(elapsed "$scratch/long")
awk -v s="$short" -v l="$long" 'BEGIN {
  printf "short name: %.3f s; 10 MB name: %.3f s; the 10 MB read: %.3f s (goal < 1 s)\n", s, l, l - s }'
