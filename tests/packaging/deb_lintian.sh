#!/usr/bin/env bash
# Lintian, Debian's package checker, finds no error in the package, and
# every warning it gives is one the packaging note explains.
#
#   deb_lintian.sh BUILD_DIR VERSION NOTE
#
# NOTE is packaging/README.md; a warning counts as explained when its tag
# is written there in backquotes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
note=$3
find_deb "$build" "$version"
command -v lintian >/dev/null || fail "lintian is not installed (apt-get install lintian)"
scratch_dir

# Lintian's exit status is 0 or 1 when it checked the package (1: it found
# errors) and anything else when it could not; its report names the tags.
# It warns on stderr when run as root, which is no finding.
status=0
lintian --tag-display-limit 0 "$deb" >"$scratch/report" 2>"$scratch/stderr" || status=$?
cat "$scratch/report"
((status <= 1)) || fail "lintian did not run (status $status): $(cat "$scratch/stderr")"
if ((status == 1)) || grep -q '^E: ' "$scratch/report"; then
  fail "lintian found errors"
fi
sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$scratch/report" | sort -u >"$scratch/warnings"
explained_warnings lintian "$note"
echo "PASSED"
