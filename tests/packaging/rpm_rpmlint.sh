#!/usr/bin/env bash
# rpmlint, the RPM checker, finds no error in the RPM with the project's
# settings (packaging/rpmlint.toml), and every warning it gives is one the
# packaging note explains.
#
#   rpm_rpmlint.sh BUILD_DIR VERSION CONFIG NOTE
#
# NOTE is packaging/README.md; a warning counts as explained when its tag
# is written there in backquotes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
version=$2
config=$3
note=$4
find_rpm "$build" "$version"
command -v rpmlint >/dev/null || fail "rpmlint is not installed (apt-get install rpmlint)"
scratch_dir

# rpmlint's exit status is 0 without errors, 64 with errors and 66 when
# its badness score is too high; anything else means it did not check.
status=0
rpmlint -c "$config" "$rpm" >"$scratch/report" 2>"$scratch/stderr" || status=$?
cat "$scratch/report"
grep -q '1 packages and 0 specfiles checked' "$scratch/report" ||
  fail "rpmlint did not check the package (status $status): $(cat "$scratch/stderr")"
if ((status != 0)) || grep -q ': E: ' "$scratch/report"; then
  fail "rpmlint found errors (status $status)"
fi
sed -n 's/^[^ ]*: W: \([^ ]*\).*/\1/p' "$scratch/report" | sort -u >"$scratch/warnings"
explained_warnings rpmlint "$note"
echo "PASSED"
