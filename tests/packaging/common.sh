# Shared by the package checks (sourced, not run): how a check fails, and
# the scripted game whose transcript tests/e2e/transcripts keeps.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A whole two-player game from the menu back to Quit, as the end-to-end
# tests play it; its transcript is tests/e2e/transcripts/two_player_game.txt.
two_player_script=$'22Ann\nBob\ne x7*3+1*3-2/4+5*6/8+9-0 3'

# A wrong key, the instructions, Quit: tests/e2e/transcripts/menu_tour.txt.
menu_tour_script='91x3'

# scratch_dir: a temporary folder that goes away when the check ends.
scratch_dir() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# find_deb BUILD_DIR VERSION: the Debian package cpack made there, in $deb.
find_deb() {
  deb=$1/tallyquibble_${2}_$(dpkg --print-architecture).deb
  [[ -f $deb ]] || fail "no $deb: cpack makes it (cmake --workflow --preset package)"
}

# find_rpm BUILD_DIR VERSION: the RPM cpack made there, in $rpm.
find_rpm() {
  rpm=$1/tallyquibble-${2}-1.$(uname -m).rpm
  [[ -f $rpm ]] || fail "no $rpm: cpack makes it (cmake --workflow --preset package)"
}

# unpack_rpm RPM DIR: the RPM's files under DIR, as rpm would install them
# under /, without installing anything on this machine.
unpack_rpm() {
  mkdir -p "$2"
  rpm2cpio "$1" | (cd "$2" && cpio --quiet -idm --no-absolute-filenames) ||
    fail "rpm2cpio | cpio cannot unpack $1"
}
