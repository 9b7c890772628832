#!/usr/bin/env bash
# The packages come out the same, byte for byte, when the same sources are
# built and packaged again: with the same preset, in another folder (a
# path of another length, inside the build tree), minutes later, under
# another umask and time zone. On a difference it shows what differs:
# diffoscope's report when it is installed, else the archives' listings.
#
#   reproducible.sh SOURCE_DIR BUILD_DIR PRESET GENERATORS SOURCE_GENERATORS PACKAGE...
#
# GENERATORS are cpack's for the build (e.g. "DEB,RPM"), SOURCE_GENERATORS
# those for the sources ("-" for none), as the preset's package steps run
# them; each PACKAGE is a file name pattern (tallyquibble_1.0.0_*.deb) that
# matches one package in the build folder.
set -euo pipefail
source "$(dirname "$0")/common.sh"

source_dir=$1
build=$2
preset=$3
generators=${4//,/;}
source_generators=${5//,/;}
shift 5
again=$build/reproduce-again
packages=()
for pattern in "$@"; do
  matches=()
  while IFS= read -r -d '' file; do matches+=("${file##*/}"); done \
    < <(find "$build" -maxdepth 1 -name "$pattern" -print0)
  ((${#matches[@]} == 1)) ||
    fail "$build/$pattern: ${#matches[@]} packages, want one (cmake --workflow --preset $preset makes it)"
  packages+=("${matches[0]}")
done

rm -rf "$again"
log=$build/reproduce-again.log
(
  umask 002
  export TZ=XST-5:30
  cd "$source_dir"
  cmake --preset "$preset" -B "$again"
  nice -n 5 cmake --build "$again"
  cd "$again"
  cpack -G "$generators"
  if [[ $source_generators != - ]]; then
    cpack --config CPackSourceConfig.cmake -G "$source_generators"
  fi
) >"$log" 2>&1 || fail "building and packaging again failed: $(tail -n 30 "$log")"

# show_difference A B: what differs between two packages, in words.
show_difference() {
  if command -v diffoscope >/dev/null; then
    diffoscope --text - --max-report-size 200000 "$1" "$2" || true
    return
  fi
  local listing
  case $1 in
    *.deb) listing=(dpkg-deb -c) ;;
    *.rpm) listing=(rpm -qlvp) ;;
    *.zip) listing=(unzip -Zv) ;;
    *) listing=(tar -tvzf) ;;
  esac
  diff -u <("${listing[@]}" "$1") <("${listing[@]}" "$2") || true
  cmp -l "$1" "$2" | head -n 20 || true
}

different=()
for package in "${packages[@]}"; do
  [[ -f $again/$package ]] || fail "the second build made no $package: $(tail -n 30 "$log")"
  if ! cmp -s "$build/$package" "$again/$package"; then
    echo "== $package differs from the second build's:"
    show_difference "$build/$package" "$again/$package"
    different+=("$package")
  fi
done
((${#different[@]} == 0)) || fail "not reproducible: ${different[*]}"
rm -rf "$again" "$log"
echo "PASSED: ${packages[*]} built again, byte for byte the same"
