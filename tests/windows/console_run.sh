#!/usr/bin/env bash
# A Windows test program run in a real console: Wine gives a program started
# in a terminal a console of its own, so the program runs in a detached tmux
# pane, and what it wrote there is shown and its exit status is ours. For
# the tests that need a console to look at (a pipe has none).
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

if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux not found"
  exit 77
fi

scratch=$(mktemp -d)
socket="$scratch/tmux.socket"
terminal() { tmux -S "$socket" "$@"; }
finish() {
  terminal kill-server >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap finish EXIT

# The pane stays, dead, when the program ends, so its exit status can be read.
printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$scratch/tmux.conf"
terminal -f "$scratch/tmux.conf" new -d -s run -x 160 -y 50 \
  "$(printf '%q ' env -u LC_ALL LANG=C.UTF-8 "${runner[@]}" "$@")"

# What the program wrote, less tmux's own notice of its end.
shown() { terminal capture-pane -p -J -S - -t run | sed '/Pane is dead/d'; }

# The pane is dead as soon as the program's terminal closes, which can come
# a moment before tmux has reaped the program and learnt its status: so the
# status itself is awaited. (A program killed by a signal has none.)
status=""
deadline=$((SECONDS + 180))
until status=$(terminal display-message -p -t run '#{?pane_dead,#{pane_dead_status},}') && [[ -n $status ]]; do
  if ((SECONDS >= deadline)); then
    shown
    echo "FAILED: no exit status within the limit"
    exit 1
  fi
  sleep 0.25
done
shown
exit "$status"
