#!/usr/bin/env bash
# The RPM holds what a Fedora or openSUSE game package holds, as rpm sees
# it: the program in /usr/bin, the manual page, the desktop entry, the
# hicolor icons, the AppStream metainfo, the licence marked as such and the
# message catalogs each marked with its language, owned by root, and no
# folder the system owns. Its summary, description, packager, program and
# catalogs are the Debian package's, its changelog the same release, and it
# needs the libraries the program links.
#
#   rpm_files.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
source_dir=$3
find_rpm "$build" "$version"
find_deb "$build" "$version"
scratch_dir
query() { rpm -qp --qf "$1" "$rpm"; }

# The files and the one folder the package owns, exactly, with their modes
# and owners: a folder such as /usr/share/applications listed here would
# be claimed from the system's packages.
query '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME} %{FILENAMES}\n]' | sort -k3 >"$scratch/files"
cat >"$scratch/expected" <<'LIST'
-rwxr-xr-x root:root /usr/bin/tallyquibble
-rw-r--r-- root:root /usr/share/applications/org.example.tallyquibble.desktop
-rw-r--r-- root:root /usr/share/icons/hicolor/128x128/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/16x16/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/256x256/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/32x32/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/48x48/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/512x512/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/64x64/apps/tallyquibble.png
-rw-r--r-- root:root /usr/share/icons/hicolor/scalable/apps/tallyquibble.svg
drwxr-xr-x root:root /usr/share/licenses/tallyquibble
-rw-r--r-- root:root /usr/share/licenses/tallyquibble/LICENSE
-rw-r--r-- root:root /usr/share/locale/de/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/locale/es/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/locale/fr/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/locale/ja/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/locale/pt_BR/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/locale/ru/LC_MESSAGES/tallyquibble.mo
-rw-r--r-- root:root /usr/share/man/man6/tallyquibble.6.gz
-rw-r--r-- root:root /usr/share/metainfo/org.example.tallyquibble.metainfo.xml
LIST
diff -u "$scratch/expected" "$scratch/files" || fail "the RPM's files differ from the list above"
[[ $(rpm -qp --licensefiles "$rpm") == /usr/share/licenses/tallyquibble/LICENSE ]] ||
  fail "the licence is not marked %license: $(rpm -qp --licensefiles "$rpm")"
[[ $(query '%{PREFIXES}') == '(none)' ]] || fail "the RPM is relocatable: $(query '%{PREFIXES}')"
# A catalog's language is the folder it is in, so that rpm leaves out the
# languages a system does not keep; nothing else has a language.
query '[%{FILELANGS}|%{FILENAMES}\n]' >"$scratch/languages"
while IFS='|' read -r language file; do
  if [[ $file =~ ^/usr/share/locale/([^/]+)/LC_MESSAGES/tallyquibble\.mo$ ]]; then
    [[ $language == "${BASH_REMATCH[1]}" ]] || fail "$file is marked %lang($language)"
  else
    [[ -z $language ]] || fail "$file is marked %lang($language)"
  fi
done <"$scratch/languages"

# The header, from the same facts as the .deb's control fields.
[[ $(query '%{NAME} %{VERSION} %{RELEASE} %{LICENSE}') == "tallyquibble $version 1 MIT" ]] ||
  fail "name, version, release, licence: $(query '%{NAME} %{VERSION} %{RELEASE} %{LICENSE}')"
deb_summary=$(dpkg-deb -f "$deb" Description | sed -n 1p)
summary=$(query '%{SUMMARY}')
[[ ${summary:0:1} == [A-Z] && ${summary,} == "$deb_summary" ]] ||
  fail "Summary: \"$summary\", want \"$deb_summary\" with a capital"
# words FILE: FILE's words, one a line; Debian's " ." lines part paragraphs.
words() { grep -vx ' *\.' "$1" | tr -s ' \n' '\n\n' | grep -v '^$'; }
dpkg-deb -f "$deb" Description | tail -n +2 >"$scratch/deb-description"
query '%{DESCRIPTION}' >"$scratch/description"
diff <(words "$scratch/deb-description") <(words "$scratch/description") >/dev/null ||
  fail "the description is not the .deb's: $(cat "$scratch/description")"
[[ $(query '%{PACKAGER}') == "$(dpkg-deb -f "$deb" Maintainer)" ]] ||
  fail "Packager: $(query '%{PACKAGER}'), want the .deb's Maintainer"
[[ $(query '%{CHANGELOGNAME}') == *" - $version-1" ]] ||
  fail "the newest %changelog entry is $(query '%{CHANGELOGNAME}'), want release $version-1"
rpm -qp --requires "$rpm" >"$scratch/requires"
for library in 'libc.so.6(' 'libstdc++.so.6('; do
  grep -qF "$library" "$scratch/requires" || fail "Requires names no $library: $(cat "$scratch/requires")"
done

# The same files as the .deb, where the two keep them.
unpack_rpm "$rpm" "$scratch/rpm"
dpkg -x "$deb" "$scratch/deb"
cmp "$scratch/deb/usr/games/tallyquibble" "$scratch/rpm/usr/bin/tallyquibble" ||
  fail "the RPM's program is not the .deb's"
for file in usr/share/man/man6/tallyquibble.6.gz usr/share/applications/org.example.tallyquibble.desktop \
            usr/share/metainfo/org.example.tallyquibble.metainfo.xml \
            $(cd "$scratch/deb" && echo usr/share/locale/*/LC_MESSAGES/tallyquibble.mo); do
  cmp "$scratch/deb/$file" "$scratch/rpm/$file" || fail "the RPM's /$file is not the .deb's"
done
cmp "$source_dir/LICENSE" "$scratch/rpm/usr/share/licenses/tallyquibble/LICENSE" ||
  fail "the RPM's licence is not the project's LICENSE"
echo "PASSED"
