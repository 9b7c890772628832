#!/usr/bin/env bash
# The real Windows game played from a pipe, as a script would play it: keys,
# names and pauses all come from standard input, a name keeps its first 19
# characters and the rest of its line is dropped, when the input runs out
# the game ends at once with exit status 1, writing nothing more, and a
# whole game writes what the Linux game writes, in English and in every
# language, against a friend and against the Monkey, as do names on CR LF lines with UTF-8 and control characters in
# them.
#
#   piped_game.sh GAME.exe TRANSCRIPTS RUNNER...
#
# The game runs as: RUNNER... GAME.exe. TRANSCRIPTS is the folder of the
# Linux game's piped transcripts and of the scripts kept beside them.
set -euo pipefail

game=$1
transcripts=$2
shift 2
runner=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  echo "----- transcript -----"
  cat -A "$scratch/out"
  echo "----------------------"
  exit 1
}

# play INPUT: runs the game on INPUT; the transcript, with the runtime's
# CR LF line ends made plain, lands in $scratch/out and the status in $status.
play() {
  status=0
  printf '%s' "$1" | "${runner[@]}" "$game" >"$scratch/raw" || status=$?
  tr -d '\r' <"$scratch/raw" >"$scratch/out"
}

# play_file SCRIPT: as play, with the script's bytes as they are.
play_file() {
  status=0
  cat "$1" | "${runner[@]}" "$game" >"$scratch/raw" || status=$?
  tr -d '\r' <"$scratch/raw" >"$scratch/out"
}

# same_as_linux TRANSCRIPT WHAT: the transcript matches Linux's, cleared
# screens aside (Linux writes a form feed; here the shell's CLS clears,
# which under Wine writes nothing to a pipe).
same_as_linux() {
  tr -d '\f' <"$transcripts/$1" >"$scratch/linux"
  tr -d '\f' <"$scratch/out" >"$scratch/windows"
  diff -u "$scratch/linux" "$scratch/windows" >"$scratch/diff" ||
    fail "$2 differs from Linux's: $(head -c 2000 "$scratch/diff")"
}

ends_with() { # ends_with TEXT: the transcript's last bytes are TEXT
  [[ $(tail -c "${#1}" "$scratch/out") == "$1" ]]
}

# Input ends while the menu waits for another key.
play 9
((status == 1)) || fail "exit status at end of input: $status, want 1"
ends_with $'9\nThat is not a valid choice!  Pick again: ' ||
  fail "the game should stop right after the menu's message"

# A name of 26 characters, the second name on the next line, a side, and the
# input ends at the welcome pause.
play $'922Abcdefghijklmnopqrstuvwxyz\nBo\ne'
((status == 1)) || fail "exit status at end of input: $status, want 1"
grep -qxF 'Abcdefghijklmnopqrs, would you like to be even or odd (e/o)? e' "$scratch/out" ||
  fail "the first name should keep its first 19 characters"
grep -qxF $'\tAbcdefghijklmnopqrs, you are playing against Bo.' "$scratch/out" ||
  fail "the second name should come from the line after the long one"
ends_with $'\tSince Abcdefghijklmnopqrs is even,  Bo is odd!!!!\nPress any key to continue . . . ' ||
  fail "the game should stop at the pause, writing nothing more"

# The keys of the Linux game's two-player transcript: the same text, line
# ends aside (the Windows runtime writes CR LF).
play_file "$transcripts/two_player_game.in"
((status == 0)) || fail "exit status after Quit: $status, want 0"
same_as_linux two_player_game.txt "the two-player game"

# Names on CR LF lines, in UTF-8, with a NUL, an Escape, a tab and a C1 control in
# them and more than 19 characters: the same names as Linux keeps, whole
# characters and no controls; the input ends at the welcome pause.
play_file "$transcripts/crlf_names.in"
((status == 1)) || fail "exit status at end of input: $status, want 1"
same_as_linux crlf_names.txt "the game with CR LF names"
# The same game in each language the game ships, and one against the
# Monkey in each and in English: Linux's text, in UTF-8. The Monkey plays
# the same moves as on Linux, since the copy of the game the tests play
# draws the same values on every platform.
for language in en de es fr ja pt_BR ru; do
  suffix=.$language
  [[ $language == en ]] && suffix=
  for kind in two_player_game one_player_game; do
    [[ $kind$suffix == two_player_game ]] && continue # played above
    LANGUAGE=$language play_file "$transcripts/$kind.in"
    ((status == 0)) || fail "exit status after Quit, $kind in $language: $status, want 0"
    same_as_linux "$kind$suffix.txt" "$kind in $language"
  done
done
echo "PASSED"
