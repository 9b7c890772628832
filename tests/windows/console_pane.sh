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

# The pane stays, dead, when its program ends, so that its last screen can
# still be read. Its exit status is not taken from tmux: on a busy machine
# tmux at times marks the pane dead and then leaves the ended program
# unreaped for good, with no status to report. So a shell in the pane runs
# the program and writes its status (128 + N if signal N ended it) to a file.
start_pane() {
  local name=$1 columns=$2 rows=$3
  shift 3
  printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$scratch/tmux.conf"
  terminal -f "$scratch/tmux.conf" new -d -s "$name" -x "$columns" -y "$rows" \
    "$(printf '%q ' sh -c '"$@"; echo $? >"$0"' "$scratch/$name.status" "$@")"
}

# Empty until the program has ended (and for the moment in which its status
# is being written).
exit_status() { cat "$scratch/$1.status" 2>/dev/null || true; }

await_exit_status() {
  local status deadline=$((SECONDS + $2))
  until status=$(exit_status "$1") && [[ -n $status ]]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.25
  done
  echo "$status"
}
