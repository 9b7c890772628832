#!/usr/bin/env bash
# The catalogs the Debian package installs are the ones its game reads.
# Unpacked with dpkg -x and seen as /usr/share/locale in a mount namespace
# of the check's own (unshare -rm: nothing is installed on this machine and
# nothing outside the check sees them), each language's says what the
# catalog built in says; a translator's newer catalog put there is what the
# game says, a region's under the region's name (pt_BR); a damaged one
# leaves the catalog built in speaking; and English is the same whatever
# the folder holds. The game's help is what it says: it is in the
# language, and the game writes it at once. Skipped where the kernel lets
# no unprivileged user make a mount namespace.
#
#   deb_catalogs.sh BUILD_DIR VERSION LINGUAS
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
linguas=$3
find_deb "$build" "$version"
for tool in msgunfmt msgfilter msgfmt; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (apt-get install gettext)"
done
if [[ ! -d /usr/share/locale ]] || ! unshare -rm true 2>/dev/null; then
  echo "SKIPPED: no mount namespace of our own (unshare -rm) over /usr/share/locale"
  exit 77
fi
scratch_dir
dpkg -x "$deb" "$scratch/root"
game=$scratch/root/usr/games/tallyquibble
packaged=$scratch/root/usr/share/locale

# in_locale FOLDER VARIABLE=VALUE... ARGUMENT...: the packaged game, run
# with FOLDER in place of /usr/share/locale, in the C locale with the
# settings given, its arguments after them.
in_locale() {
  local folder=$1
  shift
  unshare -rm sh -c 'mount --bind "$1" /usr/share/locale && shift && exec "$@"' sh "$folder" \
    env -u LC_ALL -u LC_MESSAGES -u LANG "$@"
}

mkdir "$scratch/none" "$scratch/updated" "$scratch/damaged"
in_locale "$scratch/none" LANGUAGE=en "$game" --help >"$scratch/english.help"
while read -r language; do
  [[ -z $language || $language == \#* ]] && continue
  messages=$language/LC_MESSAGES
  installed=$packaged/$messages/tallyquibble.mo
  [[ -f $installed ]] || fail "the package has no catalog /usr/share/locale/$messages/tallyquibble.mo"

  # A translator's newer catalog: every message marked, so the game's help
  # says whether it was read.
  mkdir -p "$scratch/updated/$messages" "$scratch/damaged/$messages"
  msgunfmt "$installed" >"$scratch/packaged.po"
  msgfilter --keep-header -i "$scratch/packaged.po" -o "$scratch/updated.po" sed -e 's/^/[updated] /'
  msgfmt --check -o "$scratch/updated/$messages/tallyquibble.mo" "$scratch/updated.po"
  printf 'msgid "Usage: "\nmsgstr "[damaged] "\n' >"$scratch/damaged/$messages/tallyquibble.mo"

  for folder in none updated damaged; do
    in_locale "$scratch/$folder" "LANGUAGE=$language" "$game" --help >"$scratch/$folder.help"
  done
  in_locale "$packaged" "LANGUAGE=$language" "$game" --help >"$scratch/packaged.help"
  ! cmp -s "$scratch/english.help" "$scratch/none.help" || fail "$language: the game's help is in English"
  cmp -s "$scratch/none.help" "$scratch/packaged.help" ||
    fail "$language: the packaged catalog says other things than the one built in"
  grep -q '^\[updated\] ' "$scratch/updated.help" ||
    fail "$language: the game does not read the catalog installed for it: $(sed -n 1p "$scratch/updated.help")"
  cmp -s "$scratch/none.help" "$scratch/damaged.help" ||
    fail "$language: with a damaged catalog installed the game does not speak its own: $(sed -n 1p "$scratch/damaged.help")"
done <"$linguas"

# English is the game's own text: nothing installed changes it, not even a
# catalog under English's name.
mkdir -p "$scratch/updated/en/LC_MESSAGES"
cp "$scratch/updated/de/LC_MESSAGES/tallyquibble.mo" "$scratch/updated/en/LC_MESSAGES/"
for folder in "$packaged" "$scratch/updated"; do
  for wish in LANGUAGE=en LANGUAGE=; do
    in_locale "$folder" "$wish" "$game" --help | cmp -s "$scratch/english.help" - ||
      fail "$wish: the English help differs with ${folder#"$scratch"/} installed"
  done
done
echo "PASSED"
