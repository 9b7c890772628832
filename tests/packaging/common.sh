# Shared by the package checks (sourced, not run): how a check fails,
# finding and unpacking a package, and playing the game unpacked from one.
# The games played are those whose keys (NAME.in) and transcripts (NAME.txt)
# tests/e2e/transcripts keeps: two_player_game, a whole two-player game from
# the menu back to Quit, and menu_tour, a wrong key, the instructions, Quit.

# The checks run under pipefail, where a reader that stops early (head -n 1)
# can end a writer that still writes (dpkg-deb -f writes line by line) with
# SIGPIPE, and so fail a check at random without a word: a first line is
# read with sed -n 1p, which reads to the end.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# scratch_dir: a temporary folder that goes away when the check ends.
scratch_dir() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
}

# explained_warnings CHECKER NOTE: every tag in $scratch/warnings, one a
# line, is explained in NOTE (packaging/README.md): written there in
# backquotes. CHECKER names who warned.
explained_warnings() {
  local tag
  while read -r tag; do
    grep -qF "\`$tag\`" "$2" || fail "$1 warns $tag, and $2 does not explain it"
  done <"$scratch/warnings"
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

# play_unpacked ROOT BIN_DIR TRANSCRIPTS: the game unpacked under ROOT,
# started by its desktop entry's command as a menu would start it, with
# ROOT/BIN_DIR first on the PATH (the player's PATH has BIN_DIR); the
# two-player game and the menu tour through a pipe write their transcripts
# byte for byte and end with status 0.
play_unpacked() {
  local root=$1 bin_dir=$2 transcripts=$3 exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.example.tallyquibble.desktop")
  [[ -n $exec_line ]] || fail "the desktop entry has no Exec line"
  export PATH="$root$bin_dir:$PATH"
  read -r -a command <<<"$exec_line"
  [[ $(command -v "${command[0]}") == "$root$bin_dir/"* ]] ||
    fail "Exec=$exec_line does not start the packaged program in $bin_dir"
  play_packaged "$transcripts" two_player_game
  play_packaged "$transcripts" menu_tour
}

# play_packaged TRANSCRIPTS NAME: plays the keys NAME.in with
# "${command[@]}" and compares with the transcript NAME.txt.
play_packaged() {
  local status=0
  "${command[@]}" <"$1/$2.in" >"$scratch/$2.out" || status=$?
  ((status == 0)) || fail "$2: exit status $status, want 0"
  cmp "$1/$2.txt" "$scratch/$2.out" ||
    fail "$2: the packaged game writes other bytes than the transcript"
}
