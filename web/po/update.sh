#!/bin/sh
# The page's catalogs brought up to its sources: page.pot made afresh by
# xgettext from the page's modules, then merged into every LL.po by
# msgmerge (new messages come untranslated, changed ones fuzzy: translate
# them and drop the fuzzy mark). Run from anywhere:
#
#   sh web/po/update.sh            # page.pot and every LL.po
#   sh web/po/update.sh FILE.pot   # the template alone, written to FILE.pot
set -eu
po=$(cd "$(dirname "$0")" && pwd)
web=$(dirname "$po")
template=${1:-$po/page.pot}
cd "$web"
# The page's modules, those the site bundles (the manifest's words are
# page_text.js's too); their tests and the build's
# own scripts say nothing to the player.
sources=$(ls ./*.js | grep -v '\.test\.js$' | sort)
# shellcheck disable=SC2086
xgettext --language=JavaScript --from-code=UTF-8 --add-location=file --add-comments=TRANSLATORS: \
  --keyword=pageText --keyword=pageParts --keyword=pageWord \
  --package-name=Tallyquibble --msgid-bugs-address= --output="$template" $sources
if [ $# -eq 0 ]; then
  for catalog in "$po"/*.po; do
    [ -e "$catalog" ] || continue
    msgmerge --quiet --update --backup=none --no-wrap --add-location=file "$catalog" "$template"
  done
fi
