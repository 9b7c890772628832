#!/bin/sh
# The game's fixed waits at their full length: started and told to quit at
# once through a pipe, the game shows the title, shows it again on Quit and
# says farewell, 9.8 s of waits in all (500 + 1000 + 1000 + 900 ms twice,
# then 3 x 1000 ms), and ends with status 0. A test build shortens the waits
# of the game its other tests play; this is the check that the game a player
# gets does not, run on a game built with the real waits.
#
#   full_waits.sh GAME [RUNNER...]   (the game runs as: RUNNER... GAME)
set -eu

game=$1
shift
waits_ms=9800

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

start=$(date +%s%N)
status=0
printf 3 | "$@" "$game" >"$scratch/out" || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))

if [ "$status" -ne 0 ]; then
  echo "FAILED: exit status after Quit: $status, want 0"
  exit 1
fi
if ! tr -d '\r' <"$scratch/out" | grep -q 'Thanks for playing!'; then
  echo "FAILED: no farewell"
  exit 1
fi
if [ "$elapsed_ms" -lt "$waits_ms" ]; then
  echo "FAILED: start to Quit took $elapsed_ms ms, less than the $waits_ms ms of waits"
  exit 1
fi
echo "PASSED: start to Quit took $elapsed_ms ms (waits: $waits_ms ms)"
