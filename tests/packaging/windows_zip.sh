#!/usr/bin/env bash
# The Windows zip holds one folder with the game, how to start and play it,
# and the licence: a static, stripped tallyquibble.exe that needs no DLL
# beyond Windows' own, and README.txt and LICENSE.txt with CR LF line ends.
# The .exe carries the game's icon and version details (what Explorer's
# Properties show), read back with wrestool and windres. Unzipped, it plays
# a whole scripted game through a pipe under Wine and writes what the Linux
# game writes.
#
#   windows_zip.sh BUILD_DIR VERSION SOURCE_DIR OBJDUMP WINDRES RUNNER...
#
# The game runs as RUNNER... GAME.exe (cmake/wine-run.sh with a Wine prefix
# of the build tree's own); RUNNER... --stop ends its Wine. Exit status 77:
# skipped, Wine is not installed.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
source_dir=$3
objdump=$4
windres=$5
shift 5
runner=("$@")
folder=tallyquibble-$version-win64
zip=$build/$folder.zip
[[ -f $zip ]] || fail "no $zip: cpack makes it (cmake --workflow --preset windows-package)"
scratch_dir

unzip -Z1 "$zip" | grep -v '/$' | sort >"$scratch/files"
printf '%s\n' "$folder/LICENSE.txt" "$folder/README.txt" "$folder/tallyquibble.exe" >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/files" || fail "the zip's files differ from the list above"
unzip -q "$zip" -d "$scratch"
game=$scratch/$folder/tallyquibble.exe

# crlf FILE: every line of FILE ends with CR LF, the last one too.
crlf() {
  [[ $(tail -c 2 "$1" | od -An -c | tr -d ' ') == '\r\n' ]] || fail "$1 does not end with CR LF"
  ! grep -q $'[^\r]$\|^$' "$1" || fail "$1 has a line without CR LF"
}
crlf "$scratch/$folder/README.txt"
crlf "$scratch/$folder/LICENSE.txt"
tr -d '\r' <"$scratch/$folder/LICENSE.txt" | cmp -s - "$source_dir/LICENSE" ||
  fail "LICENSE.txt is not the project's LICENSE"
grep -q "^Tallyquibble $version for Windows"$'\r$' "$scratch/$folder/README.txt" ||
  fail "README.txt does not name the version"
! grep -q '@' "$scratch/$folder/README.txt" || fail "README.txt has a placeholder left"

# Static: the MinGW runtime DLLs (libstdc++, libgcc, winpthread) are linked
# in. Stripped: no debugging sections.
"$objdump" -p "$game" >"$scratch/headers"
grep -q 'DLL Name: KERNEL32.dll' "$scratch/headers" || fail "objdump shows no DLL imports: is it a PE file?"
if grep -i 'DLL Name: lib' "$scratch/headers"; then
  fail "the game needs MinGW DLLs: it is not linked statically"
fi
if "$objdump" -h "$game" | grep -q '\.debug'; then
  fail "the game is not stripped"
fi

# The icon: one icon group (Explorer shows the first), holding the images
# of packaging/icon/tallyquibble.ico, each byte for byte.
command -v wrestool >/dev/null || fail "wrestool is not installed (apt-get install icoutils)"
groups=$(wrestool -l --type=14 "$game" | wc -l)
((groups == 1)) || fail "the game has $groups icon groups, want 1: $(wrestool -l "$game")"
wrestool -x --type=14 "$game" -o "$scratch/tallyquibble.ico" || fail "wrestool cannot extract the game's icon"
mkdir "$scratch/exe-icon" "$scratch/committed-icon"
icotool -x -o "$scratch/exe-icon" "$scratch/tallyquibble.ico"
icotool -x -o "$scratch/committed-icon" "$source_dir/packaging/icon/tallyquibble.ico"
(cd "$scratch/committed-icon" && ls) >"$scratch/icon-images"
[[ -s $scratch/icon-images ]] || fail "icotool finds no image in packaging/icon/tallyquibble.ico"
diff -u "$scratch/icon-images" <(cd "$scratch/exe-icon" && ls) ||
  fail "the game's icon has other sizes than packaging/icon/tallyquibble.ico"
while read -r image; do
  cmp -s "$scratch/committed-icon/$image" "$scratch/exe-icon/$image" ||
    fail "the game's icon image $image is not that of packaging/icon/tallyquibble.ico"
done <"$scratch/icon-images"

# The version details, as windres reads them back into a resource script:
# the numbers Explorer shows as the file and product version, and the texts.
"$windres" -i "$game" -O rc -o "$scratch/resources.rc" || fail "windres cannot read the game's resources"
sed -n '/^1 VERSIONINFO$/,$s/^ *//p' "$scratch/resources.rc" >"$scratch/version"
[[ -s $scratch/version ]] || fail "the game has no version resource"
IFS=. read -r major minor patch <<<"$version"
while read -r line; do
  grep -qxF "$line" "$scratch/version" ||
    fail "the version resource has no line '$line': $(grep -v '^$' "$scratch/version")"
done <<LINES
FILEVERSION $major, $minor, $patch, 0
PRODUCTVERSION $major, $minor, $patch, 0
FILETYPE 0x1
VALUE "ProductName", "Tallyquibble"
VALUE "FileVersion", "$version"
VALUE "ProductVersion", "$version"
VALUE "OriginalFilename", "tallyquibble.exe"
LINES
grep -q '^VALUE "FileDescription", "Tallyquibble[^"]' "$scratch/version" ||
  fail "the version resource's FileDescription does not describe the game"
grep -q '^VALUE "LegalCopyright", "Copyright .*The Tallyquibble authors"$' "$scratch/version" ||
  fail "the version resource's LegalCopyright does not name The Tallyquibble authors"

if ! command -v wine64 >/dev/null && [[ ! -x /usr/lib/wine/wine64 ]] && ! command -v wine >/dev/null; then
  echo "skipped: the zip's files are checked, but Wine is not installed to play the game"
  exit 77
fi
trap '"${runner[@]}" --stop; rm -rf "$scratch"' EXIT

# The Windows runtime writes CR LF line ends, and the shell's CLS writes
# nothing to a pipe where Linux writes a form feed; the rest is the same.
status=0
"${runner[@]}" "$game" <"$source_dir/tests/e2e/transcripts/two_player_game.in" >"$scratch/raw" || status=$?
((status == 0)) || fail "exit status $status after Quit, want 0"
tr -d '\r\f' <"$scratch/raw" >"$scratch/windows"
tr -d '\f' <"$source_dir/tests/e2e/transcripts/two_player_game.txt" >"$scratch/linux"
diff -u "$scratch/linux" "$scratch/windows" >"$scratch/diff" ||
  fail "the zipped game differs from the Linux transcript: $(head -c 2000 "$scratch/diff")"
echo "PASSED"
