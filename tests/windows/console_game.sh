#!/usr/bin/env bash
# The real Windows game in a real console (console_pane.sh), in a pane of
# fixed size: keys are typed into it and the screen is read back with its
# colours. Played in three parts, each in a game of its own, so that they
# can run side by side:
#   two-players   a wrong menu key, the instructions, a whole two-player game
#   one-player    a one-player game against the Monkey at level 3 with an
#                 accented name, an arrow key and a character the code page
#                 lacks at the menu, a letter whose code is 224, and Quit
#   one-player-utf8  the same game in code page 65001 (UTF-8), set by the
#                 shell's CHCP, with a name beyond ASCII of more than 19
#                 characters, and a character of three bytes at the menu
#   no-color      with NO_COLOR=1: the menu and Quit, and the console's
#                 colours left as they were found
#
#   console_game.sh GAME.exe PART RUNNER...   (the game runs as: RUNNER... GAME.exe)
#
# Wine writes in pieces, and on a busy machine a screen half drawn can hold
# still for longer than two looks. So no look at the screen is final: every
# step waits, within a time limit, until the screen shows what it should and
# has stopped changing before it types the next key, and every check of the
# screen waits, within the same limit, until it holds; only then does a
# check that never comes true fail.
set -euo pipefail

game=$1
part=$2
shift 2
runner=("$@")
case $part in
  two-players | one-player | one-player-utf8 | no-color) ;;
  *) echo "unknown part: $part" >&2; exit 2 ;;
esac

source "$(dirname "${BASH_SOURCE[0]}")/console_pane.sh"
pane=game

# Keys are typed and the screen read back as UTF-8.
export LC_ALL=C.UTF-8

# Wine's console takes its code page from the locale Wine starts in (and
# the shell's PAUSE its words). The one-player
# game is played in code page 850 (de_DE.UTF-8) when that locale can be
# built here, in the scratch folder (its sources come with Debian's
# `locales`), and in code page 437 (C.UTF-8) otherwise; both have ü at 0x81
# and é at 0x82, bytes that are C1 controls in UTF-8. The letter whose code
# is 224 (the lead code of an arrow to _getche) is Ó in 850 and α in 437.
# The game's own words are English whatever the locale (a German one would
# make them German): LANGUAGE comes before the Windows language.
game_locale=(LANGUAGE=en LANG=C.UTF-8)
letter_224=α
if [[ $part == one-player ]] && command -v localedef >/dev/null &&
  localedef -i de_DE -f UTF-8 "$scratch/de_DE.UTF-8" >/dev/null 2>&1; then
  game_locale=(LANGUAGE=en LOCPATH="$scratch" LANG=C.UTF-8 LC_CTYPE=de_DE.UTF-8)
  letter_224=Ó
fi
# In code page 65001 every character has a code, of one to four bytes; α
# is two of them.
game_command=("$game")
if [[ $part == one-player-utf8 ]]; then
  game_command=(cmd /c "chcp 65001 >nul && Z:${game//\//\\}")
fi
echo "the game runs in ${game_locale[*]}: ${game_command[*]}"

# Whoever runs the tests may have asked for no colour; only the part that is
# about it asks for it.
no_color=()
[[ $part == no-color ]] && no_color=(NO_COLOR=1)

start_pane "$pane" 80 50 env -u LC_ALL -u NO_COLOR "${game_locale[@]}" "${no_color[@]}" "${runner[@]}" "${game_command[@]}"

screen() { terminal capture-pane -p -t "$pane"; }
cursor() { terminal display-message -p -t "$pane" '#{cursor_x},#{cursor_y}'; }
# The screen and then a last line "cursor X,Y", read by one tmux client: a
# look is taken every few hundredths of a second while a step waits.
look() { terminal capture-pane -p -t "$pane" \; display-message -p -t "$pane" 'cursor #{cursor_x},#{cursor_y}'; }
screen_line() { screen | sed -n "${1}p"; }
pane_says() { terminal display-message -p -t "$pane" "$1"; }

# The distinct colour codes on the screen, e.g. "[44m [93m". A dead pane's
# notice from tmux itself is not the game's and is left out.
colours() {
  terminal capture-pane -p -e -t "$pane" | grep -v 'Pane is dead' |
    grep -oE $'\e\\[[0-9;]*m' | sed $'s/^\e//' | sort -u | paste -sd' '
}

fail() {
  echo "FAILED: $*"
  echo "----- screen -----"
  screen
  echo "------------------"
  exit 1
}

# TEXT as an extended regular expression that matches it literally.
literally() { sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$1"; }
# A pattern for a line that reads exactly TEXT.
exactly() { printf '^%s$' "$(literally "$1")"; }

# matches PATTERN... < TEXT: every PATTERN (an extended regular expression)
# matches some line; a PATTERN written as !PATTERN matches none.
matches() {
  local text pattern
  text=$(cat)
  for pattern; do
    if [[ $pattern == '!'* ]]; then
      ! grep -qE -- "${pattern:1}" <<<"$text" || return 1
    else
      grep -qE -- "$pattern" <<<"$text" || return 1
    fi
  done
}

# wait_for PATTERN...: until the screen matches, and two looks in a row saw
# the same screen and cursor.
wait_for() {
  local previous="" current deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    current=$(look)
    if [[ $current == "$previous" ]] && matches "$@" <<<"$current"; then return 0; fi
    previous=$current
    sleep 0.08
  done
  fail "timed out waiting for: $*"
}

# until_true WHAT COMMAND...: until COMMAND succeeds; WHAT is the failure
# when it never does.
until_true() {
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.08
  done
}

# Tabs reach the screen as the spaces to the next stop of 8.
line_reads() { screen | grep -qxF -- "$(expand <<<"$1")"; }
expect_line() { until_true "no line reads '$1'" line_reads "$1"; }

# expect LINE TEXT WHAT, expect_match LINE PATTERN WHAT: screen line LINE
# reads TEXT, or matches the extended regular expression PATTERN.
line_is() { [[ $(screen_line "$1") == "$2" ]]; }
line_matches() { [[ $(screen_line "$1") =~ $2 ]]; }
expect() { until_true "$3" line_is "$1" "$2"; }
expect_match() { until_true "$3" line_matches "$1" "$2"; }

cursor_at() { [[ $(cursor) == "$1" ]]; }
colours_are() { [[ $(colours) == "$1" ]]; }

key() { terminal send-keys -t "$pane" -l -- "$1"; }
line() {
  terminal send-keys -t "$pane" -l -- "$1"
  terminal send-keys -t "$pane" Enter
}

# Quit from the menu: the game ends with status 0 after the farewell.
quit() {
  key 3
  local status
  if ! status=$(await_exit_status "$pane" 60); then
    [[ $(pane_says '#{pane_dead}') == 1 ]] && fail "the game ended after Quit with no exit status"
    fail "the game did not end after Quit"
  fi
  expect_line $'\tThanks for playing!'
  [[ $status == 0 ]] || fail "exit status after Quit: '$status'"
}

# The shell's own words, in the language Wine runs in.
press_to_continue='^(Press any key to continue|Drücken Sie eine Taste)'
move_prompt='^Please enter an operator, and then an available number:'
menu='^\* What would you like to do\?'
border='********************************************************'
header_title='*                    TALLYQUIBBLE                      *'

# ---------------------------------------------------------------- start

wait_for "$menu"
expect 1 "$border" "the menu should stand at the top of a cleared screen"

if [[ $part == no-color ]]; then
  # The console's own colours, before the game and after it.
  until_true "NO_COLOR=1, yet colours on the screen: '$(colours)'" colours_are ""
  quit
  until_true "NO_COLOR=1, yet colours after the end: '$(colours)'" colours_are ""
  echo "PASSED"
  exit 0
fi

# Bright yellow (93) on blue (44), and no other colour anywhere.
until_true "colours on the screen other than [93m and [44m" colours_are "[44m [93m"

if [[ $part == two-players ]]; then

# ---------------------------------------------------------------- wrong menu key

key 7
wait_for '^That is not a valid choice!  Pick again:'
expect 9 7 "the wrong key should be echoed under the menu"
until_true "the next key should be echoed after 'Pick again: '" cursor_at "41,9"

# ---------------------------------------------------------------- instructions

key 1
wait_for "$press_to_continue" 'Good Luck!'
expect 1 "$border" "the instructions should start a cleared screen"
expect_line '*            This is how you play the game!!!          *'
expect_line '*                     Good Luck!                       *'
expect 24 "$border" "the instructions box should end on line 24"
expect_match 25 "$press_to_continue" "the pause should follow the box"
key x
wait_for "$menu" '!Good Luck'
expect 1 "$border" "the menu should follow on a cleared screen"

# ---------------------------------------------------------------- two players

long_name=Abcdefghijklmnopqrstuvwxyz
kept_name=Abcdefghijklmnopqrs # its first 19 characters

key 2
wait_for '^How many players are there\? \(1/2\)'
expect 3 "$header_title" "the question should stand under the header"
key 2
wait_for '^Player One, What is your first name\?'
line "$long_name"
wait_for '^Next player, what is your first name\?'
line Bo
wait_for 'would you like to be even or odd \(e/o\)\?'
expect 10 "$kept_name, would you like to be even or odd (e/o)?" "a long name keeps its first 19 characters"
key e
wait_for "$press_to_continue"
expect_line $'\tWelcome to tallyquibble!'
expect_line $'\t'"$kept_name, you are playing against Bo."
expect_line $'\t'"Since $kept_name is even,  Bo is odd!!!!"
key ' '
wait_for 'please enter a number to start:' "!$press_to_continue"
expect_line 'The available choices are: 0 1 2 3 4 5 6 7 8 9'
key 7

# Each move: who is announced, the number and parity shown before it, the
# digits left, the keys, and the equation shown after it (none after the
# last). Two-player games have no chance in them.
moves=(
  # player      number  parity  available          keys  equation
  "Bo|7|odd|0 1 2 3 4 5 6 8 9|*3|7 * 3 = 21"
  "$kept_name|21|odd|0 1 2 4 5 6 8 9|/4|21 / 4 = 5.3"
  "Bo|5.3|odd|0 1 2 5 6 8 9|-8|5.3 - 8 = -2.7"
  "$kept_name|-2.7|odd|0 1 2 5 6 9|*6|-2.7 * 6 = -16.2"
  "Bo|-16.2|even|0 1 2 5 9|+0|-16.2 + 0 = -16.2"
  "$kept_name|-16.2|even|1 2 5 9|/5|-16.2 / 5 = -3.2"
  "Bo|-3.2|even|1 2 9|-9|-3.2 - 9 = -12.2"
  "$kept_name|-12.2|even|1 2|+2|-12.2 + 2 = -10.2"
  "Bo|-10.2|even|1|/1|"
)
for move in "${moves[@]}"; do
  IFS='|' read -r player number parity available keys equation <<<"$move"
  side=odd
  [[ $player == "$kept_name" ]] && side=even
  wait_for "$move_prompt"
  expect_line "$player, it's your turn and you're trying to make it $side!"
  expect_line "The current number is: $number"
  expect_line "The number is $parity."
  expect_line "The available choices are: $available"
  if [[ $keys == "*3" ]]; then
    # One refused attempt first; the console echoes both keys.
    key '*'
    key 0
    wait_for '^You cannot multiply or divide by 0\.'
    expect_line 'Please enter an operator, and then an available number: *0'
  fi
  key "${keys:0:1}"
  key "${keys:1:1}"
  if [[ -n $equation ]]; then
    wait_for "$(exactly "$equation")" "$move_prompt"
    expect 3 "$header_title" "the equation should stand under the header"
    expect 10 "$equation" "the equation should stand right under the header"
  fi
done
wait_for "$press_to_continue" '^The final number is'
expect_line 'The final number is -10.2.'
expect_line 'The final number is even.'
expect_line "$kept_name is the winner!"
key ' '
wait_for "$menu" '!final number'

echo "PASSED"
exit 0
fi

# ---------------------------------------------------------------- one player, level 3

# Typed in the console's code page and written back in it: shown as typed.
# In UTF-8 the name keeps its first 19 characters (24 bytes), whole.
typed_name='Jürgen José'
name=$typed_name
if [[ $part == one-player-utf8 ]]; then
  typed_name='Jürgen 数 Ölçer Åsaß Ñuñez'
  name='Jürgen 数 Ölçer Åsaß'
fi
key 2
wait_for '^How many players are there\? \(1/2\)'
key 1
wait_for '^Player One, What is your first name\?'
line "$typed_name"
wait_for '^Please choose one:'
expect_line "$name, here are the available difficulty levels of the monkey."
expect_line $'\t(1) Blindfolded Monkey.'
expect_line $'\t(2) Monkey with an Eye Patch.'
expect_line $'\t(3) Barrel of Monkeys.'
key 3
wait_for 'would you like to be even or odd \(e/o\)\?'
key o
wait_for "$press_to_continue"
expect_line $'\t'"$name, you are playing against The Monkey."
expect_line $'\t'"Since $name is odd,  The Monkey is even!!!!"
key ' '
wait_for 'please enter a number to start:' "!$press_to_continue"
key 5

# The Monkey's turn: under the header the recap of the human's move (from
# its second turn on), its own move, and the pause; then a key. Lines the
# turn must show are checked before that key clears the screen.
monkey_choice_shown() { screen | grep -qE '^The Monkey chooses: [-+*/][0-9]$'; }
monkey_turn() { # monkey_turn TURN [RECAP-PATTERN [LINE...]]
  wait_for "$press_to_continue" "^It is the Monkey's turn!" "!$move_prompt"
  local wanted
  for wanted in "${@:3}"; do expect_line "$wanted"; done
  if [[ -z ${2:-} ]]; then
    expect 10 "It is the Monkey's turn!" "the first Monkey turn shows no recap"
  else
    expect_match 10 "$2" "turn $1 should begin with the recap /$2/"
    expect 11 "" "turn $1: an empty line after the recap"
    expect 12 "It is the Monkey's turn!" "turn $1: the Monkey's line"
  fi
  until_true "turn $1: the Monkey's choice" monkey_choice_shown
  key ' '
}

# The Monkey moves right after the starting digit. At level 3 it spends the
# digits 1 and then 0 on additions first; after that it searches, by chance.
monkey_turn 1 '' 'The Monkey chooses: +1' '5 + 1 = 6'
human_turns=0
while :; do
  wait_for "$move_prompt|^The final number is" "!^It is the Monkey's turn!"
  if screen | grep -q '^The final number is'; then break; fi
  human_turns=$((human_turns + 1))
  expect_line "$name, it's your turn and you're trying to make it odd!"
  # The Monkey takes digits by chance: play + with the highest one left,
  # which keeps the 0 for the Monkey's second turn.
  available=$(screen | sed -n 's/^The available choices are: //p')
  digit=${available: -1}
  [[ $digit =~ ^[0-9]$ ]] || fail "no digit to play in '$available'"
  number=$(screen | sed -n 's/^The current number is: //p')
  key +
  key "$digit"
  recap="^$(literally "$number + $digit = ")[-0-9.e+]+\$"
  if ((human_turns == 1)); then
    monkey_turn 2 "$recap" 'The Monkey chooses: +0'
  else
    monkey_turn $((human_turns + 1)) "$recap"
  fi
done
((human_turns == 4)) || fail "a one-player game has four human moves, saw $human_turns"
wait_for "$press_to_continue"
if screen | grep -qx 'The final number is odd\.'; then
  expect_line "$name is the winner!"
else
  expect_line 'The final number is even.'
  expect_line 'The Monkey is the Winner!'
fi
key ' '
wait_for "$menu" '!final number'

# ---------------------------------------------------------------- an arrow

# One key, refused once, and nothing of it on the screen: the line under
# the menu, where a key is echoed, stays empty.
terminal send-keys -t "$pane" Up
wait_for '^That is not a valid choice!  Pick again:'
refusals=$(screen | grep -c '^That is not a valid choice!')
((refusals == 1)) || fail "an arrow should be refused once, not $refusals times"
[[ -z $(screen | grep -B1 '^That is not a valid choice!' | head -n 1) ]] ||
  fail "an arrow should show nothing"

# ---------------------------------------------------------------- a character the code page lacks

# 数 has no code in code page 850 or 437: one key all the same, refused
# once, and the code page's stand-in for it ("?") is not echoed in its place.
# In code page 65001 it is three bytes: one key too, and none of them echoed.
refusals_are() { (($(screen | grep -c '^That is not a valid choice!') == $1)); }
key 数
until_true "数 should be refused once, after the arrow's refusal" refusals_are 2
! screen | grep -q '^That is not a valid choice!  Pick again: *[^ ]' ||
  fail "数 should show nothing after the arrow's refusal, not: $(screen | grep '^That is not a valid choice!' | head -n 1)"

# ---------------------------------------------------------------- a letter coded 224

# A key of its own, refused; the 1 after it is the next key, not its second
# half, and shows the instructions.
key "$letter_224"
key 1
wait_for "$press_to_continue" 'Good Luck!'
key x
wait_for "$menu" '!Good Luck'

# ---------------------------------------------------------------- quit

quit
# The colour is left in place when the game ends.
until_true "colours after the end other than [93m and [44m" colours_are "[44m [93m"
echo "PASSED"
