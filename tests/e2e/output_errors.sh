#!/bin/sh
# What becomes of the game when its output cannot be written, on the real
# binary, each row under a plain sh that restores nothing itself:
#   - a full disk, a closed standard output, a reader gone while SIGPIPE is
#     ignored: one line on standard error and exit status 1;
#   - a reader gone, a file grown past its limit: the game dies of SIGPIPE
#     or SIGXFSZ, as any program would;
#   - the same on a terminal, run inside `script`: the terminal's modes are
#     as they were before the game started.
#
#   output_errors.sh GAME TRANSCRIPT_INPUT
set -u
game=$1
input=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  failures=$((failures + 1))
  echo "FAILED $1: $2"
}

# piped NAME WANT_STATUS WANT_STDERR COMMAND: COMMAND runs the game as
# "$game" with its standard error in $scratch/err, and writes the game's
# exit status to $scratch/status. WANT_STDERR "-": whatever the shell says
# of a death by signal there, only no write error of the game's.
piped() {
  name=$1 want_status=$2 want_err=$3
  shift 3
  rm -f "$scratch/status"
  : >"$scratch/err"
  sh -c "$*" - "$game" "$input" "$scratch" 2>/dev/null
  status=$(cat "$scratch/status" 2>/dev/null)
  err=$(cat "$scratch/err")
  if [ "$status" != "$want_status" ]; then fail "$name" "exit status '$status', not '$want_status'"; return; fi
  if [ "$want_err" = - ]; then
    case $err in *'write error'*) fail "$name" "standard error '$err'"; return ;; esac
  elif [ "$err" != "$want_err" ]; then
    fail "$name" "standard error '$err', not '$want_err'"
    return
  fi
  echo "ok $name"
}

# The status sh reports for a death by the signal named.
signal_status() {
  sh -c "kill -s $1 \$\$" 2>/dev/null
  echo $?
}

piped full_disk 1 'tallyquibble: write error: No space left on device' \
  '"$1" <"$2" >/dev/full 2>"$3/err"; echo $? >"$3/status"'
piped closed_output 1 'tallyquibble: write error: Bad file descriptor' \
  '"$1" <"$2" >&- 2>"$3/err"; echo $? >"$3/status"'
piped reader_gone_pipe_signal_ignored 1 'tallyquibble: write error: Broken pipe' \
  'trap "" PIPE; { "$1" <"$2" 2>"$3/err"; echo $? >"$3/status"; } | head -c 100 >/dev/null'
piped reader_gone "$(signal_status PIPE)" - \
  '{ "$1" <"$2" 2>"$3/err"; echo $? >"$3/status"; } | head -c 100 >/dev/null'
piped file_too_large "$(signal_status XFSZ)" - \
  'ulimit -f 1; "$1" <"$2" >"$3/out" 2>"$3/err"; echo $? >"$3/status"'

# on_a_terminal NAME REDIRECTION: the game started on script's terminal with
# its output sent elsewhere; the modes read before and after must match.
on_a_terminal() {
  name=$1 redirection=$2
  rm -f "$scratch/before" "$scratch/after"
  SHELL=/bin/sh timeout 60 script -qec "stty -g >'$scratch/before'; $redirection; stty -g >'$scratch/after'" /dev/null \
    </dev/null >/dev/null 2>&1
  if [ ! -s "$scratch/before" ] || [ ! -s "$scratch/after" ]; then fail "$name" "the modes were not read"; return; fi
  if ! cmp -s "$scratch/before" "$scratch/after"; then
    fail "$name" "modes $(cat "$scratch/after"), not $(cat "$scratch/before")"
    return
  fi
  echo "ok $name"
}

on_a_terminal terminal_reader_gone "'$game' | head -c 100 >/dev/null"
on_a_terminal terminal_full_disk "'$game' >/dev/full 2>/dev/null"
on_a_terminal terminal_file_too_large "(ulimit -f 1; '$game' >'$scratch/out')"

[ "$failures" -eq 0 ]
