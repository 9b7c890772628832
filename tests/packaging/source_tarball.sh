#!/usr/bin/env bash
# The source tarball holds the project's own files, all of them and nothing
# a build, a package manager or Wine leaves behind; unpacked, it builds
# with the README's command without a network, and the game it builds
# plays a scripted game as the transcript says.
#
#   source_tarball.sh BUILD_DIR VERSION SOURCE_DIR
#
# When SOURCE_DIR is a git checkout, "the project's own files" are the
# files git tracks there.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
source_dir=$3
folder=tallyquibble-$version
tarball=$build/$folder.tar.gz
[[ -f $tarball ]] || fail "no $tarball: cpack makes it (cmake --workflow --preset package)"
scratch_dir

tar -tzf "$tarball" >"$scratch/entries"
if grep -v "^$folder/" "$scratch/entries"; then
  fail "every entry must lie in the folder $folder/"
fi
generated="^$folder/(\\.git|build[^/]*|\\.wine[^/]*)(/|$)|/node_modules(/|$)"
if grep -E "$generated" "$scratch/entries"; then
  fail "the tarball holds generated files or version control"
fi
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  grep -v '/$' "$scratch/entries" | sed "s|^$folder/||" | sort >"$scratch/files"
  git -C "$source_dir" ls-files | sort >"$scratch/tracked"
  diff -u "$scratch/tracked" "$scratch/files" ||
    fail "the tarball's files (+) differ from the files git tracks (-)"
fi

tar -xzf "$tarball" -C "$scratch"
cd "$scratch/$folder"
# The README's build command, which needs no GoogleTest. Without a network: in a network namespace of its own when the kernel
# lets an unprivileged user make one.
offline=()
if unshare -rn true 2>/dev/null; then offline=(unshare -rn); fi
"${offline[@]}" sh -c 'cmake --workflow --preset play' >"$scratch/build.log" 2>&1 ||
  fail "the unpacked sources do not build: $(tail -n 30 "$scratch/build.log")"

status=0
./build-play/tallyquibble <tests/e2e/transcripts/two_player_game.in >"$scratch/game.out" || status=$?
((status == 0)) || fail "exit status $status after Quit, want 0"
cmp tests/e2e/transcripts/two_player_game.txt "$scratch/game.out" ||
  fail "the game built from the tarball writes other bytes than the transcript"
echo "PASSED"
