#!/bin/sh
# Makes every icon file from the one drawing, tallyquibble.svg, with
# Debian's rsvg-convert (librsvg2-bin) and icotool (icoutils): the PNG
# sizes, the maskable variant for home screens, and the Windows .ico.
# The same drawing and tools give the same bytes, so the committed files
# can be checked against a fresh run (tests/packaging/icon_files.sh).
#
#   packaging/icon/make-icons.sh [OUT_DIR]    (default: beside the drawing)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
mkdir -p "$out"
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null || {
    echo "make-icons.sh: $tool is missing (apt-get install librsvg2-bin icoutils)" >&2
    exit 1
  }
done

for size in 16 32 48 64 128 192 256 512; do
  rsvg-convert -w "$size" -h "$size" "$here/tallyquibble.svg" -o "$out/tallyquibble-$size.png"
done

# Maskable: a launcher may cut the icon to any shape that holds the central
# circle of 80% of its width, so the blue fills the whole square and the
# drawing, scaled to 3/4, keeps its motif (264 of 512 units from the centre
# at most) within that circle (204.8 units). librsvg reads an image only
# from the folder of the file that names it, hence the copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/tallyquibble.svg" "$work/drawing.svg"
cat >"$work/maskable.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="512" height="512" viewBox="0 0 512 512">
  <rect width="512" height="512" fill="#000080"/>
  <image x="64" y="64" width="384" height="384" xlink:href="drawing.svg"/>
</svg>
SVG
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$work/maskable.svg" -o "$out/tallyquibble-maskable-$size.png"
done

# Windows shows 16 to 48 in lists and 256 in large views; the 256 one is
# kept as PNG inside the .ico (-r), as Windows has read it since Vista.
icotool -c -o "$out/tallyquibble.ico" \
  "$out/tallyquibble-16.png" "$out/tallyquibble-32.png" "$out/tallyquibble-48.png" \
  -r "$out/tallyquibble-256.png"
