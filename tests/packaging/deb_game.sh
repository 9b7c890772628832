#!/usr/bin/env bash
# The game from the Debian package plays as the built game does: unpacked
# with dpkg -x (never installed on this machine) and started by its desktop
# entry's command, a whole scripted game through a pipe writes the
# committed transcript byte for byte and ends with status 0.
#
#   deb_game.sh BUILD_DIR VERSION TRANSCRIPTS
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
transcripts=$3
find_deb "$build" "$version"
scratch_dir
dpkg -x "$deb" "$scratch/root"

# A desktop menu runs the Exec command with the player's PATH, where
# Debian has /usr/games; here /usr/games is the unpacked one, first.
exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/org.example.tallyquibble.desktop")
[[ -n $exec_line ]] || fail "the desktop entry has no Exec line"
export PATH="$scratch/root/usr/games:$PATH"
read -r -a command <<<"$exec_line"
[[ $(command -v "${command[0]}") == "$scratch/root/usr/games/"* ]] ||
  fail "Exec=$exec_line does not start the packaged program"

# play NAME SCRIPT: plays SCRIPT and compares with the transcript NAME.txt.
play() {
  local status=0
  printf '%s' "$2" | "${command[@]}" >"$scratch/$1.out" || status=$?
  ((status == 0)) || fail "$1: exit status $status, want 0"
  cmp "$transcripts/$1.txt" "$scratch/$1.out" ||
    fail "$1: the packaged game writes other bytes than the transcript"
}
play two_player_game "$two_player_script"
play menu_tour "$menu_tour_script"
echo "PASSED"
