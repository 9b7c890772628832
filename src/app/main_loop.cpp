/*
 * Shows the main menu, acts on the choice and comes back to the menu until the player quits. One
 * set of game values lives in run_main_loop for the whole session and is prepared again on every
 * pass, before the menu is drawn, so a chosen game finds its entry state ready.
 */
#include "app/main_loop.hpp"

#include "app/answer.hpp"
#include "app/game.hpp"
#include "console/farewell.hpp"
#include "console/instructions.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "console/text_output.hpp"
#include "rules/pool.hpp"
#include "text/layout.hpp"
#include "text/translation.hpp"

#include <string>

namespace {

constexpr std::string_view box_border = "********************************************************";
constexpr std::string_view empty_box_line = "*                                                      *";

// The box is laid out by cells around each language's words, so its right
// edge stands straight in every one of them.
void show_menu_box() {
  using text::box_line;
  using text::translated;
  out::line(box_border);
  out::line(text::on_screen(box_line("* ", text::filled(translated("Welcome to {0}, by {1} and {2}!"),
                                                        {"Tallyquibble", "Mara", "Teodor"}))));
  out::line(empty_box_line);
  out::line(text::on_screen(box_line("* ", translated("What would you like to do?"))));
  out::line(text::on_screen(box_line("*\t", translated("(1) Find out how to play the game."))));
  out::line(text::on_screen(box_line("*\t", translated("(2) Play the game."))));
  out::line(text::on_screen(box_line("*\t", translated("(3) Quit"))));
  out::line(box_border);
}

// Each value equals the digit on its menu line, so a key less '0' can be compared with them
// directly: '2' gives 2, which is play_choice.
enum MenuChoice { instructions_choice = 1, play_choice = 2, quit_choice = 3 };

}  // namespace

int show_main_menu() {
  show_menu_box();
  for (;;) {
    const int choice = read_answer_key() - '0';
    if (choice >= instructions_choice && choice <= quit_choice) return choice;
    out::text(text::say("That is not a valid choice!  Pick again: "));
  }
}

int run_main_loop() {
  GameValues game{};
  for (;;) {
    prepare_new_game(game);

    switch (show_main_menu()) {
      case instructions_choice:
        show_instructions();
        // show_instructions leaves its box on the screen, while a finished game has already
        // cleared the screen in show_final_result.
        clear_screen();
        break;
      case play_choice:
        play_game(game);
        break;
      // Only quit_choice gets here, since show_main_menu returns nothing outside 1 to 3.
      default:
        play_splash();
        show_credits();
        return 0;
    }
  }
}
