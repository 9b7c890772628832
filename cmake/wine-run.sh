#!/bin/sh
# Runs a Windows program under Wine, in a Wine prefix of the build's own.
#
#   wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]   run it; its exit status is ours
#   wine-run.sh PREFIX --start                       create the prefix, start Wine
#   wine-run.sh PREFIX --stop                        stop this prefix's Wine
#
# Wine's server and its service processes outlive the program they were
# started for. Started by the program itself, they would inherit its output
# pipe, and whoever reads that pipe (CTest, a build step) would wait for
# them long after the program ended. So the first run starts them with all
# output detached and leaves them running; later runs join them, and
# `--stop` ends them. A lock keeps concurrent first runs (parallel tests)
# from creating the prefix twice.
set -eu

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM.exe [ARGUMENTS...] | PREFIX --start | PREFIX --stop" >&2
  exit 2
fi

WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG=-all
# No Mono and no Gecko: a console program needs neither, and without this
# the first start of a prefix offers to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine=$(command -v wine64 || true)
if [ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ]; then wine=/usr/lib/wine/wine64; fi
if [ -z "$wine" ]; then wine=$(command -v wine || true); fi
if [ -z "$wine" ]; then
  echo "$0: wine64 not found" >&2
  exit 2
fi
wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

start_wine() {
  # The server needs the prefix folder; Wine fills it on the first run.
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    # Exit status 0: this call started the server, so its services are not
    # running yet; bring them up now, detached. Anything else: already up.
    # Nor may they inherit the lock, or they would hold it for good.
    if "$wineserver" -p </dev/null >/dev/null 2>&1 9>&-; then
      "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&-
    fi
  ) 9>"$WINEPREFIX.lock"
}

case $1 in
  --start)
    start_wine
    ;;
  --stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    ;;
  *)
    start_wine
    exec "$wine" "$@"
    ;;
esac
