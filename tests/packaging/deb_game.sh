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
play_unpacked "$scratch/root" /usr/games "$transcripts"
echo "PASSED"
