#!/usr/bin/env bash
# The whole game as a process, measured with GNU time (Debian package `time`):
#   1. CPU time used while the game waits 10 s at the menu (goal: < 10 ms);
#   2. wall time from start to exit for start -> Quit through a pipe, against
#      the 9.8 s of waits the game's rules impose (goal: overhead < 1 %);
#   3. peak resident memory of a whole scripted game, against a program that
#      only writes one line with std::cout, built alike (goal: within 1.2x).
# Usage: bench/process.sh [build directory]   (default: build-play, the
# play preset's tree configured with -DTALLYQUIBBLE_BUILD_BENCHMARKS=ON; the
# game at the top of any tree has its real waits, cmake/game_waits.cmake)
# It takes about 70 s, nearly all of it the game's own waits.
set -euo pipefail

build=${1:-build-play}
game=$build/tallyquibble
one_line=$build/bench/one_line
if [[ ! -x $game || ! -x $one_line ]]; then
  echo "needs $game and $one_line: build the project with Google Benchmark installed" >&2
  exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "needs GNU time: apt-get install time" >&2
  exit 2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TIMEFORMAT='%3R %3U %3S'  # bash's own clock, to the millisecond

# run <program> <input file or fifo>: prints "wall user sys peak_kB", the
# times in seconds from bash (ms resolution), the peak from GNU time.
run() {
  local timing
  timing=$({ time /usr/bin/time -v -o "$scratch/report" "$1" <"$2" >/dev/null; } 2>&1) || true
  local peak
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$scratch/report")
  echo "$timing $peak"
}

# A two-player game from the menu to Quit, with refusals on the way.
printf '%s' '42x2Bartholomew Fitzgerald the Third' $'\n' $'\xc3\x89milie \xe2\x82\xac\n' \
  'Oo' $'\x7f' 'x7*3+1*3-2/0/4+5q6*6/8+a+9-0 3' >"$scratch/game"
printf '3' >"$scratch/quit"

echo "1. CPU while waiting at the menu"
read -r _ base_user base_sys _ < <(run "$game" "$scratch/quit")
mkfifo "$scratch/slow"
(sleep 13.4; printf '3') >"$scratch/slow" &  # the menu comes up after 3.4 s
read -r wall user sys _ < <(run "$game" "$scratch/slow")
wait
awk -v w="$wall" -v u="$user" -v s="$sys" -v bu="$base_user" -v bs="$base_sys" 'BEGIN {
  printf "   with 10 s at the menu: %.3f s wall, %.3f s user + %.3f s system = %.1f ms CPU\n", w, u, s, (u + s) * 1000
  printf "   without the wait:      %.1f ms CPU; the wait itself: %.1f ms (goal < 10 ms)\n", (bu + bs) * 1000, (u + s - bu - bs) * 1000 }'

echo "2. Start -> Quit through a pipe, against 9.8 s of waits"
for attempt in 1 2 3; do
  read -r wall user sys _ < <(run "$game" "$scratch/quit")
  awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "   %.3f s wall: %.0f ms over the waits, %.2f %% (goal < 1 %%); CPU %.1f ms\n", w, (w - 9.8) * 1000, (w - 9.8) / 9.8 * 100, (u + s) * 1000 }'
done

echo "3. Peak resident memory"
read -r _ _ _ game_peak < <(run "$game" "$scratch/game")
read -r _ _ _ floor_peak < <(run "$one_line" /dev/null)
awk -v g="$game_peak" -v f="$floor_peak" 'BEGIN {
  printf "   whole two-player game: %d kB; one line through std::cout: %d kB; ratio %.2f (goal <= 1.2)\n", g, f, g / f }'
