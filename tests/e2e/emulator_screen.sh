#!/bin/sh
# A name typed and mended on a real terminal emulator's screen (tmux), in
# C.UTF-8: what the screen shows after the prompt is exactly the name the
# game then keeps, for emoji and wide characters (two cells), combining
# marks (none), the 19 characters a name keeps, and a line that wraps on a
# screen narrower than prompt and name.
#
#   emulator_screen.sh GAME
set -u
game=$1
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi
failures=0
socket=""
trap 'tmux -u -L "$socket" kill-server 2>/dev/null' EXIT

prompt='Player One, What is your first name?  '
left=$(printf '\033[D') home=$(printf '\033[H') delete=$(printf '\033[3~')
backspace=$(printf '\177') erase_line=$(printf '\025')
combining_acute=$(printf '\314\201')

# The pane's rows, trailing blanks gone.
screen() { tmux -u -L "$socket" capture-pane -p -t tq | sed 's/ *$//'; }

# Waits until the screen has a line that holds $1; prints the line.
wait_for_line() {
  for _ in $(seq 1 400); do
    line=$(screen | grep -F -- "$1" | tail -n 1)
    if [ -n "$line" ]; then
      printf '%s\n' "$line"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# row NAME COLUMNS SHOWN FIRST_ROW SECOND_ROW KEYS...: each KEYS word is
# typed as it is, in turn; the prompt's row must then read FIRST_ROW and the
# row below it SECOND_ROW, and after Enter the name SHOWN is the one the
# game greets.
row() {
  name=$1 columns=$2 shown=$3 first_row=$4 second_row=$5
  shift 5
  tmux -u -L "$socket" kill-server 2>/dev/null
  socket="tq-screen-$$-$name"
  tmux -u -L "$socket" -f /dev/null new -d -s tq -x "$columns" -y 25 \
    "env LC_ALL=C.UTF-8 TERM=screen '$game'; sleep 30"
  if ! wait_for_line '(3) Quit' >/dev/null; then
    failures=$((failures + 1)); echo "FAILED $name: no menu"; return
  fi
  tmux -u -L "$socket" send-keys -t tq 2
  wait_for_line '(1/2)' >/dev/null
  tmux -u -L "$socket" send-keys -t tq 1
  wait_for_line "Player One, What is your first name?" >/dev/null
  for keys in "$@"; do
    tmux -u -L "$socket" send-keys -t tq -l "$keys"
    sleep 0.05  # each key its own read, as a person types
  done
  sleep 0.2
  rows=$(screen | grep -A 1 -F -- "$prompt" | tail -n 2)
  tmux -u -L "$socket" send-keys -t tq Enter
  greeting=$(wait_for_line ', here are the available')
  problems=""
  [ "$rows" = "$(printf '%s\n%s' "$first_row" "$second_row")" ] || problems="$problems the screen shows '$rows';"
  case $greeting in
    "$shown, here are the available"*) ;;
    *) problems="$problems the game keeps '$greeting';" ;;
  esac
  if [ -n "$problems" ]; then
    failures=$((failures + 1))
    echo "FAILED $name:$problems"
    screen
  else
    echo "ok $name"
  fi
}

p=$prompt
row emoji_two_cells 80 'Zoyë🐒' "${p}Zoyë🐒" '' 'Zoë🐒' "$left" "$left" y
row wide_character_and_a_mark 80 '数x' "${p}数x" '' '数' "e$combining_acute" x "$left" "$backspace"
row delete_and_erase_line 80 'Bo' "${p}Bo" '' abc "$home" "$delete" "$erase_line" Bo
row delete_in_the_middle 80 'Zoë' "${p}Zoë" '' 'Zxoë' "$left" "$left" "$left" "$delete"
row delete_as_st_sends_it 80 'Zoë' "${p}Zoë" '' 'Zxoë' "$left" "$left" "$left" "$(printf '\033[P')"
row only_what_a_name_keeps 80 'abcdefghijklmnopqrs' "${p}abcdefghijklmnopqrs" '' abcdefghijklmnopqrstuvwxyz
# Prompt and name on 40 columns: the name wraps after its second cell.
row erased_back_across_a_wrap 40 'a' "${p}a" '' abcdefghij \
  "$backspace" "$backspace" "$backspace" "$backspace" "$backspace" "$backspace" "$backspace" "$backspace" "$backspace"
row moved_home_across_a_wrap 40 'Xabcdefghij' "${p}Xa" 'bcdefghij' abcdefghij "$home" X
row an_emoji_that_does_not_fit_wraps_whole 40 'a🐒🐒' "${p}a" '🐒🐒' 'a🐒🐒🐒' "$backspace"
[ "$failures" -eq 0 ]
