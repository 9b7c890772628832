#!/usr/bin/env bash
# How long the README's two commands and the inner loop keep a developer
# waiting, measured on a fresh clone of the committed tree (goals for a
# quiet 2-core machine):
#   1. the play command, from the clone to the first frame of the title
#      (at most 20 s);
#   2. the test command from the clean clone (at most 240 s);
#   3. the inner loop after one source file was touched: the build and the
#      unit-labelled tests (at most 15 s);
#   4. the test command again after the same file was touched once more
#      (at most 120 s).
# Usage: bench/loop.sh [FILE]   FILE, the source file to touch, defaults to
# src/rules/arithmetic.cpp, which every program of the game links.
# It needs what the test command needs (GoogleTest; for the Windows suite
# MinGW-w64, Wine and tmux; for the browser suite Emscripten, npm and
# Chromium) and takes about eight minutes.
set -euo pipefail

touched=${1:-src/rules/arithmetic.cpp}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A failed step's whole log is kept, for the test that failed.
kept_log() {
  local kept
  kept=$(mktemp "${TMPDIR:-/tmp}/loop-$1-XXXXXX.log")
  cp "$scratch/$1.log" "$kept"
  tail -n 30 "$kept"
  echo "the whole log: $kept" >&2
  exit 1
}
seconds_since() { echo "$(($(date +%s%N) - $1))" | awk '{printf "%.1f", $1 / 1e9}'; }
fresh_clone() { git clone -q "$source_dir" "$scratch/$1" && cd "$scratch/$1"; }

# 1. Build and play, until the title's first piece is on the screen.
fresh_clone play
start=$(date +%s%N)
cmake --workflow --preset play >/dev/null
: >"$scratch/title"
sleep 20 | ./build-play/tallyquibble >"$scratch/title" &
until grep -q 'NNNNNNNN' "$scratch/title"; do sleep 0.01; done
play=$(seconds_since "$start")
kill %1 2>/dev/null || true
wait 2>/dev/null || true
echo "play: fresh clone to the title: $play s"

# 2. Every test, from clean.
fresh_clone test
start=$(date +%s%N)
cmake --workflow --preset default >"$scratch/clean.log" 2>&1 || kept_log clean
clean=$(seconds_since "$start")
echo "test: fresh clone, every test: $clean s ($(grep -E 'tests passed' "$scratch/clean.log"))"

# 3. The inner loop after touching one file.
touch "$touched"
start=$(date +%s%N)
{ cmake --build --preset default && ctest --preset default -L unit; } >"$scratch/inner.log" 2>&1 || kept_log inner
inner=$(seconds_since "$start")
echo "inner loop: after touching $touched: $inner s ($(grep -E 'tests passed' "$scratch/inner.log"))"

# 4. Every test again after touching it once more.
touch "$touched"
start=$(date +%s%N)
cmake --workflow --preset default >"$scratch/touched.log" 2>&1 || kept_log touched
again=$(seconds_since "$start")
echo "test: after touching $touched: $again s"
