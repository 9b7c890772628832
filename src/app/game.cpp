/*
 * Runs one whole game: the set-up questions, the starting digit, the moves in turn and the final
 * verdict. play_game takes its state by reference and lends the same pool, running number and turn
 * flag to its helpers, so a change made in one step is seen by the next. Digits are marked in the
 * pool as they are played, and the loop ends once all are used. prepare_new_game must run before
 * each game, because the set-up dialogue does not restore the pool, the turn flag or, with two
 * players, the difficulty.
 */
#include "app/game.hpp"

#include "app/answer.hpp"
#include "app/setup.hpp"
#include "console/screen.hpp"
#include "opponent/monkey.hpp"
#include "console/text_output.hpp"
#include "rules/arithmetic.hpp"
#include "rules/display.hpp"
#include "rules/move_entry.hpp"
#include "text/translation.hpp"

namespace {

int read_starting_digit() {
  for (;;) {
    // A key that is no digit lands outside 0 to 9 here: '7' gives 7, '/' gives -1 and 'a' gives
    // 49.
    const int digit = read_answer_key() - '0';
    if (digit >= 0 && digit <= 9) return digit;
    out::line(text::say("Invalid Number! Enter a valid number:"));
  }
}

void announce_turn(bool player_one_to_move, const std::string& player_one_name,
                   const std::string& player_two_name, const std::string& player_one_side,
                   const std::string& player_two_side) {
  const std::string& name = player_one_to_move ? player_one_name : player_two_name;
  const std::string& side = player_one_to_move ? player_one_side : player_two_side;
  // The side words stay English in every language, so this comparison holds whatever text the
  // player sees.
  if (side == "even") {
    out::line(text::say("{0}, it's your turn and you're trying to make it even!", name));
  } else {
    out::line(text::say("{0}, it's your turn and you're trying to make it odd!", name));
  }
}

void show_position(double current_number, const NumberPool& pool) {
  out::line(text::say("The current number is: {0}", format_number(current_number)));
  out::line(is_even_value(current_number) ? text::say("The number is even.") : text::say("The number is odd."));
  out::text(text::say("The available choices are: "));
  print_available(pool);
  out::line();
}

// Reads moves until one passes both checks; the operator is only judged
// once the digit passed, so a refused attempt writes a single message.
void enter_valid_move(char& last_operator, int& last_digit, const NumberPool& pool) {
  for (;;) {
    read_move(last_operator, last_digit);
    if (check_digit(last_digit, pool) && check_operator(last_operator, last_digit)) return;
  }
}

void show_equation(double previous_number, char last_operator, int last_digit, double current_number) {
  draw_header();
  out::line(format_equation(previous_number, last_operator, last_digit, current_number));
}

}  // namespace

void prepare_new_game(GameValues& values) {
  reset_pool(values.pool);
  values.computer_has_moved = 0;
  values.player_one_to_move = false;
  // With two players nothing asks for a difficulty, so a level left from an earlier one-player
  // game would make play_game skip the equation after each move.
  values.difficulty = 0;
}

void play_game(GameValues& values) {
  play_game(values.pool, values.current_number, values.previous_number, values.last_operator,
            values.last_digit, values.player_count, values.player_one_name, values.player_two_name,
            values.player_one_side, values.player_two_side, values.player_one_even, values.difficulty,
            values.player_one_to_move, values.computer_has_moved);
}

void play_game(NumberPool& pool, double& current_number, double& previous_number,
               char& last_operator, int& last_digit, int& player_count,
               std::string& player_one_name, std::string& player_two_name,
               std::string& player_one_side, std::string& player_two_side, bool& player_one_even,
               int& difficulty, bool& player_one_to_move, int& computer_has_moved) {
  draw_header();
  player_count = ask_player_count();
  draw_header();
  ask_player_names(player_one_name, player_two_name, player_count);
  if (player_count == 1) difficulty = ask_difficulty(player_one_name);
  player_one_even = ask_sides(player_one_name, player_one_side, player_two_side);
  show_welcome(player_one_name, player_two_name, player_one_side, player_two_side);
  draw_header();

  out::text(text::say("The available choices are: "));
  print_available(pool);
  out::text(text::say("{0}, please enter a number to start: ", player_one_name));
  last_digit = read_starting_digit();
  // The starting digit is spent like one played in a move.
  mark_used(pool, last_digit);
  draw_header();
  current_number = last_digit;

  for (;;) {
    computer_turn(difficulty, current_number, pool, player_one_even, player_one_to_move,
                  last_operator, last_digit, previous_number, computer_has_moved);
    // The pool is tested before a player is asked and again after the move, because with no digit
    // left enter_valid_move would have nothing to accept.
    if (all_used(pool)) break;

    announce_turn(player_one_to_move, player_one_name, player_two_name, player_one_side,
                  player_two_side);
    // Flipped only after announce_turn has read it: false announces player two, and the flip to
    // true then makes player one next.
    player_one_to_move = !player_one_to_move;
    show_position(current_number, pool);
    // Saved before apply_move changes current_number, since the equation shows both: 5, '+' and 3
    // give a previous number of 5 and a current one of 8.
    previous_number = current_number;

    enter_valid_move(last_operator, last_digit, pool);
    mark_used(pool, last_digit);
    apply_move(current_number, last_operator, last_digit);
    out::line();
    if (all_used(pool)) break;

    // A difficulty of 0 means two players, as ask_difficulty returns only 1 to 3.
    if (difficulty == 0) show_equation(previous_number, last_operator, last_digit, current_number);
  }
  show_final_result(current_number, player_one_even, player_one_name, player_two_name);
}

void show_final_result(double final_number, bool player_one_even,
                       const std::string& player_one_name, const std::string& player_two_name) {
  draw_header();
  out::line(text::say("The final number is {0}.", format_number(final_number)));
  const bool even = is_even_value(final_number);
  out::line(even ? text::say("The final number is even.") : text::say("The final number is odd."));
  // Player one wins when parity and side agree, for odd as well as for even: a final 7 with
  // player_one_even false compares false with false. Otherwise player two wins, so there is no
  // draw.
  if (even == player_one_even) {
    out::line(text::say("{0} is the winner!", player_one_name));
  } else {
    out::line(text::say("{0} is the Winner!", player_two_name));
  }
  pause_screen();
  clear_screen();
}
