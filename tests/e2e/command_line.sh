#!/bin/sh
# The game's command line on the real binary: each row's exit status, its
# standard output and its standard error, and that nothing of the game is
# drawn: no escape sequence, no clear, no piece of the title or the header.
# Input is empty, so a game started by mistake ends at once with status 1.
#
#   command_line.sh [--windows] GAME [RUNNER...]
#
# The game runs as RUNNER... GAME ARGUMENT (the runner's words hold no
# spaces). With --windows, /? asks for help, as it does on Windows, the
# help ends by sending the reader to the README.txt beside the game (Windows
# installs no manual page), and the runtime's CR LF line ends are made plain
# before comparing; elsewhere /? is an argument like any other and the help
# ends with the manual page.
set -u

windows=no
if [ "${1-}" = --windows ]; then
  windows=yes
  shift
fi
game=$1
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

usage_first='Usage: tallyquibble [--help | --version]'
try_help="Try 'tallyquibble --help'."
if [ "$windows" = yes ]; then
  usage_last='How to play: README.txt, beside tallyquibble.exe'
else
  usage_last='The manual: man 6 tallyquibble'
fi

# row NAME ARGUMENT STATUS STDOUT_FIRST_LINE STDOUT_LAST_LINE STDERR_FIRST STDERR_LAST
# An empty expected line means the stream must be empty.
row() {
  name=$1 argument=$2 want_status=$3 want_out_first=$4 want_out_last=$5 want_err_first=$6 want_err_last=$7
  status=0
  # The runner's words are split on spaces: sh has no arrays.
  $runner "$game" "$argument" <"$scratch/empty" >"$scratch/raw_out" 2>"$scratch/raw_err" || status=$?
  tr -d '\r' <"$scratch/raw_out" >"$scratch/out"
  tr -d '\r' <"$scratch/raw_err" >"$scratch/err"
  problems=""
  [ "$status" = "$want_status" ] || problems="$problems exit status $status, not $want_status;"
  check_stream out "$want_out_first" "$want_out_last"
  check_stream err "$want_err_first" "$want_err_last"
  for stream in raw_out raw_err; do
    if LC_ALL=C grep -q "$(printf '\033')" "$scratch/$stream"; then problems="$problems an escape sequence in $stream;"; fi
    if LC_ALL=C grep -q "$(printf '\014')" "$scratch/$stream"; then problems="$problems a clear (form feed) in $stream;"; fi
    if LC_ALL=C grep -q -e 'NNNN' -e '\*\*\*\*' -e 'TALLYQUIBBLE' "$scratch/$stream"; then
      problems="$problems the title or header in $stream;"
    fi
  done
  if [ -n "$problems" ]; then
    failures=$((failures + 1))
    echo "FAILED $name ($argument):$problems"
    echo "--- standard output ---"; cat -A "$scratch/raw_out"
    echo "--- standard error ---"; cat -A "$scratch/raw_err"
  else
    echo "ok $name"
  fi
}

# check_stream STREAM FIRST LAST: the stream's first and last lines, or that
# it is empty when FIRST is.
check_stream() {
  if [ -z "$2" ]; then
    [ ! -s "$scratch/$1" ] || problems="$problems $1 is not empty;"
    return
  fi
  first=$(head -n 1 "$scratch/$1")
  last=$(tail -n 1 "$scratch/$1")
  [ "$first" = "$2" ] || problems="$problems $1 begins '$first', not '$2';"
  [ "$last" = "$3" ] || problems="$problems $1 ends '$last', not '$3';"
  [ "$(tail -c 1 "$scratch/$1" | od -An -c | tr -d ' ')" = '\n' ] || problems="$problems $1 lacks its last line end;"
}

: >"$scratch/empty"
runner="$*"

row long_help --help 0 "$usage_first" "$usage_last" '' ''
row short_help -h 0 "$usage_first" "$usage_last" '' ''
row long_version --version 0 'tallyquibble 1.0.0' 'tallyquibble 1.0.0' '' ''
row short_version -V 0 'tallyquibble 1.0.0' 'tallyquibble 1.0.0' '' ''
row unknown_option --colour 2 '' '' "tallyquibble: unknown option '--colour'" "$try_help"
row bare_argument ann 2 '' '' "tallyquibble: unexpected argument 'ann'" "$try_help"
if [ "$windows" = yes ]; then
  row slash_question '/?' 0 "$usage_first" "$usage_last" '' ''
else
  row slash_question '/?' 2 '' '' "tallyquibble: unexpected argument '/?'" "$try_help"
fi

# The help names /? only where /? asks for it, and names no manual page
# where none is installed.
$runner "$game" --help <"$scratch/empty" >"$scratch/help" 2>&1
named=no
if grep -q -F '/?' "$scratch/help"; then named=yes; fi
if [ "$named" = "$windows" ]; then
  echo "ok help_names_slash_question_only_where_it_asks_for_help"
else
  failures=$((failures + 1))
  echo "FAILED help_names_slash_question_only_where_it_asks_for_help: named $named, asks $windows"
fi
names_manual_page=no
if grep -q -F 'man 6' "$scratch/help"; then names_manual_page=yes; fi
if [ "$names_manual_page" != "$windows" ]; then
  echo "ok help_names_the_manual_page_only_where_one_is_installed"
else
  failures=$((failures + 1))
  echo "FAILED help_names_the_manual_page_only_where_one_is_installed: named $names_manual_page, Windows $windows"
fi

[ "$failures" -eq 0 ]
