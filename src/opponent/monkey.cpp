/*
 * Plays the computer opponent's turn on game state the caller owns and passes by reference,
 * keeping nothing between turns. The choice comes from choose_move; the number and pool are
 * updated before the result is printed. Both display helpers need the numbers before and after a
 * move, which fixes the order of the updates.
 */
#include "opponent/monkey.hpp"

#include "console/screen.hpp"
#include "console/text_output.hpp"
#include "opponent/choice.hpp"
#include "platform/game_chance.hpp"
#include "rules/arithmetic.hpp"
#include "rules/display.hpp"
#include "text/translation.hpp"

namespace {

// The human's latest move, which a one-player game shows nowhere else.
void show_recap(double previous_number, char last_operator, int last_digit, double current_number) {
  out::line(format_equation(previous_number, last_operator, last_digit, current_number));
  out::line();
}

void show_move(double previous_number, const MonkeyMove& move, double current_number) {
  out::line(text::say("It is the Monkey's turn!"));
  // The digit must become a string first: '*' and 7 then join as "*7", where char plus int would
  // add.
  const std::string chosen = move.operator_character + std::to_string(move.digit);
  out::line(text::say("The Monkey chooses: {0}", chosen));
  out::line(format_equation(previous_number, move.operator_character, move.digit, current_number));
}

}  // namespace

void computer_turn(int difficulty, double& current_number, NumberPool& pool, bool player_one_even,
                   bool& player_one_to_move, char& last_operator, int last_digit,
                   double& previous_number, int& computer_has_moved) {
  if (difficulty < 1 || difficulty > 3) return;
  draw_header();
  if (computer_has_moved == 1) {
    show_recap(previous_number, last_operator, last_digit, current_number);
  }
  computer_has_moved = 1;
  // Overwritten only after the recap has used the older value.
  previous_number = current_number;

  // With no digit available in the pool this call would loop forever.
  const MonkeyMove move =
      choose_move(difficulty, current_number, pool, player_one_even, platform::chance).move;
  mark_used(pool, move.digit);
  last_operator = move.operator_character;
  current_number = moved_number(current_number, last_operator, move.digit);

  show_move(previous_number, move, current_number);
  pause_screen();
  draw_header();
  player_one_to_move = true;
}
