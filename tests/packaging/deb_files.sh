#!/usr/bin/env bash
# The Debian package holds what a Debian game package holds, as Debian's
# tools see it: the files and their owners, the control fields, a stripped
# program, the manual page and changelog compressed as Debian compresses
# them, a machine-readable copyright, a desktop entry that starts the
# packaged program in a terminal, and the message catalogs where gettext
# keeps them. Nothing is installed on this machine.
#
#   deb_files.sh BUILD_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
find_deb "$build" "$version"
scratch_dir

# The files, exactly: no uncompressed manual page, nothing from the build.
dpkg-deb -c "$deb" >"$scratch/listing"
awk '$1 !~ /^d/ { print $6 }' "$scratch/listing" | sort >"$scratch/files"
cat >"$scratch/expected" <<'LIST'
./usr/games/tallyquibble
./usr/share/applications/org.example.tallyquibble.desktop
./usr/share/doc/tallyquibble/changelog.gz
./usr/share/doc/tallyquibble/copyright
./usr/share/icons/hicolor/128x128/apps/tallyquibble.png
./usr/share/icons/hicolor/16x16/apps/tallyquibble.png
./usr/share/icons/hicolor/256x256/apps/tallyquibble.png
./usr/share/icons/hicolor/32x32/apps/tallyquibble.png
./usr/share/icons/hicolor/48x48/apps/tallyquibble.png
./usr/share/icons/hicolor/512x512/apps/tallyquibble.png
./usr/share/icons/hicolor/64x64/apps/tallyquibble.png
./usr/share/icons/hicolor/scalable/apps/tallyquibble.svg
./usr/share/locale/de/LC_MESSAGES/tallyquibble.mo
./usr/share/locale/es/LC_MESSAGES/tallyquibble.mo
./usr/share/locale/fr/LC_MESSAGES/tallyquibble.mo
./usr/share/locale/ja/LC_MESSAGES/tallyquibble.mo
./usr/share/locale/pt_BR/LC_MESSAGES/tallyquibble.mo
./usr/share/locale/ru/LC_MESSAGES/tallyquibble.mo
./usr/share/man/man6/tallyquibble.6.gz
./usr/share/metainfo/org.example.tallyquibble.metainfo.xml
LIST
diff -u "$scratch/expected" "$scratch/files" || fail "the package's files differ from the list above"
if awk '$2 != "root/root"' "$scratch/listing" | grep -q .; then
  fail "every file and folder must belong to root: $(awk '$2 != "root/root"' "$scratch/listing")"
fi
grep -q '^-rwxr-xr-x .* \./usr/games/tallyquibble$' "$scratch/listing" ||
  fail "the program must be 0755"
if awk '$1 ~ /^-/ && $6 != "./usr/games/tallyquibble" && $1 != "-rw-r--r--"' "$scratch/listing" | grep -q .; then
  fail "every other file must be 0644"
fi

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tallyquibble ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), want $version"
[[ $(field Section) == games ]] || fail "Section: $(field Section), want games"
[[ $(field Maintainer) == "The Tallyquibble authors <"*">" ]] || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for library in libc6 libstdc++6; do
  [[ ", $depends" == *", $library (>= "* ]] ||
    fail "Depends should name $library with its version, from the program's libraries: $depends"
done
field Description >"$scratch/description"
[[ -n $(head -n 1 "$scratch/description") ]] || fail "no short description"
(($(wc -l <"$scratch/description") >= 4)) || fail "the long description is missing or a stub"

dpkg -x "$deb" "$scratch/root"
root=$scratch/root

# The program: stripped of its symbols, as Debian ships programs.
file -b "$root/usr/games/tallyquibble" | grep -q ', stripped' ||
  fail "the program is not stripped: $(file -b "$root/usr/games/tallyquibble")"

# gzip -9n, byte for byte: best compression, no name and no time stamp, so
# two builds of the same text give the same package.
for gz in usr/share/man/man6/tallyquibble.6.gz usr/share/doc/tallyquibble/changelog.gz; do
  gzip -dc "$root/$gz" >"$scratch/plain"
  gzip -9n -c "$scratch/plain" | cmp -s - "$root/$gz" || fail "$gz is not compressed with gzip -9n"
done

# One version: the manual page and the changelog carry the package's.
gzip -dc "$root/usr/share/man/man6/tallyquibble.6.gz" | sed -n 1p >"$scratch/th"
grep -qF "\"Tallyquibble $version\"" "$scratch/th" || fail "manual page: $(cat "$scratch/th")"
gzip -dc "$root/usr/share/doc/tallyquibble/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[[ $changelog_version == "$version" ]] ||
  fail "the changelog's newest entry is $changelog_version, the package $version"

# The copyright, machine-readable.
copyright=$root/usr/share/doc/tallyquibble/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not in the machine-readable format"
grep -qx 'Copyright: 2026 The Tallyquibble authors' "$copyright" || fail "copyright: no holder"
grep -qx 'License: Expat' "$copyright" || fail "copyright: not the MIT (Expat) licence"

# The desktop entry: a game in a terminal, started by a program the
# package installs where a player's PATH finds games.
desktop=$root/usr/share/applications/org.example.tallyquibble.desktop
for line in '[Desktop Entry]' 'Type=Application' 'Terminal=true' 'Categories=Game;LogicGame;'; do
  grep -qxF "$line" "$desktop" || fail "desktop entry: no line $line"
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x $root/usr/games/${exec_line%% *} ]] || fail "desktop entry: Exec=$exec_line is not in /usr/games"
echo "PASSED"
