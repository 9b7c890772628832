#include "app/main_loop.hpp"

#include "app/answer.hpp"
#include "app/game.hpp"
#include "console/farewell.hpp"
#include "console/instructions.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "platform/text_output.hpp"
#include "rules/pool.hpp"

#include <string>

namespace {

constexpr const char* menu_lines[] = {
    "********************************************************",
    "* Welcome to Tallyquibble, by Mara and Teodor!         *",
    "*                                                      *",
    "* What would you like to do?                           *",
    "*\t(1) Find out how to play the game.             *",
    "*\t(2) Play the game.                             *",
    "*\t(3) Quit                                       *",
    "********************************************************",
};

enum MenuChoice { instructions_choice = 1, play_choice = 2, quit_choice = 3 };

}  // namespace

int show_main_menu() {
  for (const char* line : menu_lines) out::line(line);
  for (;;) {
    const int choice = read_answer_key() - '0';
    if (choice >= instructions_choice && choice <= quit_choice) return choice;
    out::text("That is not a valid choice!  Pick again: ");
  }
}

int run_main_loop() {
  // Every value of a game lives here and is lent to the game by reference;
  // the game itself keeps nothing between calls.
  NumberPool pool{};
  int computer_has_moved = 0;
  bool player_one_to_move = false;
  int difficulty = 0;
  int player_count = 0;
  std::string player_one_name;
  std::string player_two_name;
  std::string player_one_side;
  std::string player_two_side;
  bool player_one_even = false;
  double current_number = 0;
  double previous_number = 0;
  char last_operator = '+';
  int last_digit = 0;

  for (;;) {
    reset_pool(pool);
    computer_has_moved = 0;
    player_one_to_move = false;
    difficulty = 0;

    switch (show_main_menu()) {
      case instructions_choice:
        show_instructions();
        clear_screen();
        break;
      case play_choice:
        play_game(pool, current_number, previous_number, last_operator, last_digit, player_count,
                  player_one_name, player_two_name, player_one_side, player_two_side,
                  player_one_even, difficulty, player_one_to_move, computer_has_moved);
        break;
      default:
        play_splash();
        show_credits();
        return 0;
    }
  }
}
