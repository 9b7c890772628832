# Sourced by the scripts that run a Windows program in a real console. Wine
# gives a program started in a terminal a console of its own, so the program
# runs in a detached tmux pane, on a tmux server of the script's own whose
# socket lives in a scratch folder; both go when the script ends.
#
#   terminal ARGUMENTS...              tmux, on this script's server
#   start_pane NAME COLUMNS ROWS COMMAND...
#                                      COMMAND in a detached pane of that size
#   exit_status NAME                   the program's exit status, once it has
#                                      ended; "" until then
#   await_exit_status NAME SECONDS     prints it once there is one; fails when
#                                      none came within SECONDS
#   scratch                            a folder of the script's own

if ! command -v tmux >/dev/null; then
  echo "SKIPPED: tmux not found"
  exit 77
fi

scratch=$(mktemp -d)
terminal() { tmux -S "$scratch/tmux.socket" "$@"; }
finish() {
  terminal kill-server >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap finish EXIT

# The pane stays, dead, when its program ends, so its exit status can be read.
start_pane() {
  local name=$1 columns=$2 rows=$3
  shift 3
  printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$scratch/tmux.conf"
  terminal -f "$scratch/tmux.conf" new -d -s "$name" -x "$columns" -y "$rows" "$(printf '%q ' "$@")"
}

exit_status() { terminal display-message -p -t "$1" '#{?pane_dead,#{pane_dead_status},}'; }

# The pane is dead as soon as the program's terminal closes, which can come
# a moment before tmux has reaped the program and learnt its status: so the
# status itself is awaited, not the pane's death. (A program killed by a
# signal has none.)
await_exit_status() {
  local status deadline=$((SECONDS + $2))
  until status=$(exit_status "$1") && [[ -n $status ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.25
  done
  echo "$status"
}
