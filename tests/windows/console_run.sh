#!/usr/bin/env bash
# A Windows test program run in a real console (console_pane.sh): what it
# wrote there is shown and its exit status is ours. For the tests that need
# a console to look at (a pipe has none).
#
#   console_run.sh RUNNER... -- PROGRAM.exe [ARGUMENTS...]
#                                  (it runs as: RUNNER... PROGRAM.exe ARGUMENTS...)
set -euo pipefail

runner=()
while (($# > 0)) && [[ $1 != -- ]]; do
  runner+=("$1")
  shift
done
if (($# < 2)); then
  echo "usage: $0 RUNNER... -- PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi
shift

source "$(dirname "${BASH_SOURCE[0]}")/console_pane.sh"

start_pane run 160 50 env -u LC_ALL LANG=C.UTF-8 "${runner[@]}" "$@"

# What the program wrote, less tmux's own notice of its end.
shown() { terminal capture-pane -p -J -S - -t run | sed '/Pane is dead/d'; }

if ! status=$(await_exit_status run 180); then
  shown
  echo "FAILED: no exit status within the limit"
  exit 1
fi
shown
exit "$status"
