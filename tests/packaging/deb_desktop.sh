#!/usr/bin/env bash
# The Debian package as a desktop and a software centre see it: the icon in
# the hicolor theme at every size it claims, the drawing among them, all of
# them the committed icon files; a desktop entry that names that icon and
# that desktop-file-validate passes without a remark; AppStream metainfo
# that appstreamcli passes without a remark, alone and beside the desktop
# entry, whose newest release is the package's version on its changelog
# date; both in every language the game speaks, its name left as it is.
# Nothing is installed on this machine.
#
#   deb_desktop.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
source_dir=$3
find_deb "$build" "$version"
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is not installed (apt-get install ${tool#*:})"
done
scratch_dir
dpkg -x "$deb" "$scratch/root"
root=$scratch/root
share=$root/usr/share

# The icon: each size in its own folder, as large as the folder says, and
# the drawing as the scalable one.
icons=$share/icons/hicolor
for size in 16 32 48 64 128 256 512; do
  png=$icons/${size}x$size/apps/tallyquibble.png
  [[ -f $png ]] || fail "no icon of $size px: ${png#"$root"}"
  [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] ||
    fail "${png#"$root"} is not a $size px PNG: $(file -b "$png")"
  cmp -s "$png" "$source_dir/packaging/icon/tallyquibble-$size.png" ||
    fail "${png#"$root"} is not packaging/icon/tallyquibble-$size.png"
done
cmp -s "$icons/scalable/apps/tallyquibble.svg" "$source_dir/packaging/icon/tallyquibble.svg" ||
  fail "the scalable icon is not the drawing packaging/icon/tallyquibble.svg"

# The metainfo names its desktop entry, and both are named after the id.
metainfos=("$share"/metainfo/*.metainfo.xml)
((${#metainfos[@]} == 1)) && [[ -f ${metainfos[0]} ]] ||
  fail "want one metainfo file in /usr/share/metainfo: ${metainfos[*]#"$root"}"
metainfo=${metainfos[0]}
# tag NAME: the text of the metainfo's first <NAME> element on one line.
tag() { sed -n "s|^ *<$1[^>]*>\(.*\)</$1>\$|\1|p" "$metainfo" | sed -n 1p; }
id=$(tag id)
[[ $id =~ ^[a-z][a-z0-9]*(\.[a-z][a-z0-9_]*){2,}$ ]] || fail "metainfo: the id $id is not a reverse-DNS name"
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "metainfo: the file is not named after its id $id"
[[ $(tag launchable) == "$id.desktop" ]] || fail "metainfo: launchable $(tag launchable), want $id.desktop"
desktop=$share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry ${desktop#"$root"} for the metainfo's launchable"

# The desktop entry: the icon by its theme name, found among the package's.
grep -qx 'Icon=tallyquibble' "$desktop" || fail "desktop entry: no line Icon=tallyquibble"
desktop-file-validate "$desktop" >"$scratch/desktop-report" 2>&1 ||
  fail "desktop-file-validate rejects the desktop entry: $(cat "$scratch/desktop-report")"
[[ ! -s $scratch/desktop-report ]] || fail "desktop-file-validate remarks: $(cat "$scratch/desktop-report")"

# The metainfo: valid without a remark short of pedantic ones, alone and
# with the desktop entry beside it; what a software centre shows first.
appstreamcli validate --no-net --strict "$metainfo" >"$scratch/appstream-report" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/appstream-report")"
appstreamcli validate-tree --no-net --strict "$root" >"$scratch/appstream-report" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$scratch/appstream-report")"
grep -q '^<component type="desktop-application">$' "$metainfo" || fail "metainfo: not a desktop-application"
summary=$(tag summary)
((${#summary} > 0 && ${#summary} <= 90)) || fail "metainfo: the summary has ${#summary} characters, want 1 to 90"
[[ $(tag project_license) == MIT ]] || fail "metainfo: project_license $(tag project_license), want MIT"
[[ $(tag metadata_license) =~ ^(CC0-1.0|FSFAP|MIT)$ ]] ||
  fail "metainfo: metadata_license $(tag metadata_license) is not one AppStream calls permissive"
grep -q '<content_rating type="oars-1\.[01]"' "$metainfo" || fail "metainfo: no OARS content rating"
# Every language the game speaks: the desktop entry's kind of program, its
# line and its search words, the metainfo's summary, at most 90 characters
# as well, and each paragraph of its description. The game's name is the
# same in every language, and the release notes are the changelog's.
paragraphs=$(grep -c '^ *<p>' "$metainfo")
((paragraphs > 0)) || fail "metainfo: no paragraph in the description"
while read -r language; do
  [[ -z $language || $language == \#* ]] && continue
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "desktop entry: no $key[$language]"
  done
  summary=$(sed -n "s|^ *<summary xml:lang=\"$language\">\(.*\)</summary>\$|\1|p" "$metainfo")
  length=$(printf %s "$summary" | LC_ALL=C.UTF-8 wc -m)
  ((length > 0 && length <= 90)) || fail "metainfo: the $language summary has $length characters, want 1 to 90"
  (($(grep -c "^ *<p xml:lang=\"$language\">" "$metainfo") == paragraphs)) ||
    fail "metainfo: the description has not all its $paragraphs paragraphs in $language"
done <"$source_dir/po/LINGUAS"
if grep -q '^Name\[' "$desktop" || grep -q '<name xml:lang=' "$metainfo"; then
  fail "the game's name is translated"
fi
! sed -n '/<releases>/,/<\/releases>/p' "$metainfo" | grep -q 'xml:lang' || fail "metainfo: a release note is translated"

binary=$(tag binary)
[[ -x $root/usr/games/$binary || -x $root/usr/bin/$binary ]] ||
  fail "metainfo: provides the binary $binary that the package does not install"

# The newest release: the package's version, on the date of its changelog
# entry (read here with dpkg's own parser).
release=$(grep -m 1 '<release ' "$metainfo")
[[ $release =~ version=\"([^\"]*)\" ]] && release_version=${BASH_REMATCH[1]} || fail "metainfo: no release"
[[ $release =~ date=\"([^\"]*)\" ]] && release_date=${BASH_REMATCH[1]} || fail "metainfo: release without a date"
[[ $release_version == "$version" ]] ||
  fail "metainfo: the newest release is $release_version, the package $version"
gzip -dc "$share/doc/tallyquibble/changelog.gz" >"$scratch/changelog"
read -r _ day month year _ <<<"$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)"
changelog_date=$(date -u -d "$day $month $year" +%F)
[[ $release_date == "$changelog_date" ]] ||
  fail "metainfo: release $release_version is dated $release_date, its changelog entry $changelog_date"
echo "PASSED"
