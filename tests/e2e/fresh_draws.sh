#!/bin/sh
# The game a player gets draws the Monkey's moves anew each run: five runs,
# each started seconds after the last (the title alone takes that long),
# open a one-player game against the Blindfolded Monkey, whose first move is
# one of some thirty-six drawn at random; the five are not all the same
# (were the draws the same every run, they would be, every time; by chance
# they are once in over a million). The tests' own copy of the game draws a
# fixed sequence, so this plays the game itself.
#
#   fresh_draws.sh GAME
set -eu

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# 2: play, 1: one player, Ann, 1: the Blindfolded Monkey, o: Ann is odd, a
# space, 7 to start; the input ends at the pause after the Monkey's move.
for run in 1 2 3 4 5; do
  status=0
  printf '21Ann\n1o 7' | LANGUAGE=en "$game" >"$scratch/out" 2>&1 || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAILED: run $run ended with status $status, want 1 at the end of input"
    exit 1
  fi
  move=$(grep -a '^The Monkey chooses: ' "$scratch/out" || true)
  if [ -z "$move" ]; then
    echo "FAILED: run $run shows no move of the Monkey"
    exit 1
  fi
  echo "$move" >>"$scratch/moves"
done
if [ "$(sort -u "$scratch/moves" | wc -l)" -eq 1 ]; then
  echo "FAILED: the Monkey opened with the same move in every run: $(head -n 1 "$scratch/moves")"
  exit 1
fi
echo "PASSED: the Monkey's openings: $(tr '\n' ' ' <"$scratch/moves")"
