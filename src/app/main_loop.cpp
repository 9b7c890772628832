#include "app/main_loop.hpp"

#include "app/answer.hpp"
#include "app/game.hpp"
#include "console/farewell.hpp"
#include "console/instructions.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "console/text_output.hpp"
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
  GameValues game{};
  for (;;) {
    prepare_new_game(game);

    switch (show_main_menu()) {
      case instructions_choice:
        show_instructions();
        clear_screen();
        break;
      case play_choice:
        play_game(game);
        break;
      default:
        play_splash();
        show_credits();
        return 0;
    }
  }
}
