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
play_unpacked "$scratch/root" /usr/bin "$transcripts"
echo "PASSED"
