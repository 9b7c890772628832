#!/usr/bin/env bash
# The icon files beside the drawing are what make-icons.sh makes from it
# today, byte for byte: a drawing changed without remaking its sizes, a size
# edited by hand or a made file left uncommitted fails here. Exit status
# 77: skipped, rsvg-convert or icotool is not installed to remake them.
#
#   icon_files.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"

icon_dir=$1/packaging/icon
for tool in rsvg-convert icotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (apt-get install librsvg2-bin icoutils), so the icons cannot be remade"
    exit 77
  fi
done
scratch_dir

sh "$icon_dir/make-icons.sh" "$scratch/made" || fail "make-icons.sh failed"
(cd "$scratch/made" && ls) >"$scratch/made.list"
(cd "$icon_dir" && ls | grep -vx -e tallyquibble.svg -e make-icons.sh) >"$scratch/committed.list"
diff -u "$scratch/made.list" "$scratch/committed.list" ||
  fail "the icon folder's files differ from what make-icons.sh makes"
stale=()
while read -r name; do
  cmp -s "$scratch/made/$name" "$icon_dir/$name" || stale+=("$name")
done <"$scratch/made.list"
((${#stale[@]} == 0)) ||
  fail "no longer made from tallyquibble.svg: ${stale[*]}; remake them with packaging/icon/make-icons.sh"
echo "PASSED: $(wc -l <"$scratch/made.list") icon files match the drawing"
