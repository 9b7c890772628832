#!/bin/sh
# Configures and builds one of the project's builds in a tree nested inside
# another's, for the outer build's tests (cmake/nested_build.cmake).
#
#   nested_build.sh CMAKE SOURCE TREE PRESET [-DNAME=VALUE...]
#
# The tree is configured only when it is new, or when the preset file or the
# settings changed since it was last configured: a configure run costs
# seconds, and the build re-runs it by itself when a CMakeLists.txt changed.
# The build then does nothing that is already up to date.
set -eu

cmake=$1 source=$2 tree=$3 preset=$4
shift 4
stamp=$tree/nested-build-settings
wanted="$preset $*"

if [ ! -f "$tree/CMakeCache.txt" ] || [ ! -f "$stamp" ] ||
   [ "$source/CMakePresets.json" -nt "$stamp" ] || [ "$(cat "$stamp")" != "$wanted" ]; then
  rm -f "$stamp"
  "$cmake" -S "$source" -B "$tree" --preset "$preset" "$@" >/dev/null
  printf '%s\n' "$wanted" >"$stamp"
fi
# MAKEFLAGS of an outer make would hand the nested one its job slots; without
# them the preset's make runs a job for each processor this process may use
# (cmake/make.sh).
unset MAKEFLAGS
exec "$cmake" --build "$tree"
