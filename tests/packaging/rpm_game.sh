#!/usr/bin/env bash
# The game from the RPM plays as the built game does: unpacked with
# rpm2cpio | cpio (never installed on this machine) and started by its
# desktop entry's command from /usr/bin, where Fedora and openSUSE keep
# programs, a whole scripted game through a pipe writes the committed
# transcript byte for byte and ends with status 0.
#
#   rpm_game.sh BUILD_DIR VERSION TRANSCRIPTS
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
transcripts=$3
find_rpm "$build" "$version"
scratch_dir
unpack_rpm "$rpm" "$scratch/root"

exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/org.example.tallyquibble.desktop")
[[ -n $exec_line ]] || fail "the desktop entry has no Exec line"
export PATH="$scratch/root/usr/bin:$PATH"
read -r -a command <<<"$exec_line"
[[ $(command -v "${command[0]}") == "$scratch/root/usr/bin/"* ]] ||
  fail "Exec=$exec_line does not start the packaged program in /usr/bin"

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
