#include "app/setup.hpp"

#include "app/answer.hpp"
#include "app/names.hpp"
#include "console/screen.hpp"
#include "platform/platform.hpp"
#include "console/text_output.hpp"

int ask_player_count() {
  for (;;) {
    out::text("How many players are there? (1/2) ");
    const int key = read_answer_key();
    if (key == '1' || key == '2') return key - '0';
  }
}

void ask_player_names(std::string& player_one_name, std::string& player_two_name, int player_count) {
  out::text("Player One, What is your first name?  ");
  player_one_name = keep_name(platform::read_line(), platform::input_encoding());
  draw_header();
  if (player_count == 2) {
    out::text("Next player, what is your first name? ");
    player_two_name = keep_name(platform::read_line(), platform::input_encoding());
    draw_header();
  } else {
    player_two_name = "The Monkey";
  }
}

int ask_difficulty(const std::string& player_one_name) {
  draw_header();
  out::line(player_one_name, ", here are the available difficulty", " levels of the monkey.");
  out::line("\t(1) Blindfolded Monkey.");
  out::line("\t(2) Monkey with an Eye Patch.");
  out::line("\t(3) Barrel of Monkeys.");
  out::text("Please choose one: ");
  for (;;) {
    const int key = read_answer_key();
    if (key >= '1' && key <= '3') return key - '0';
    out::line("This monkey is not here.  Choose again!");
  }
}

bool ask_sides(const std::string& player_one_name, std::string& player_one_side,
               std::string& player_two_side) {
  draw_header();
  out::text(player_one_name, ", would you like to be even or odd (e/o)? ");
  int key = read_answer_key();
  while (key != 'e' && key != 'o') {
    out::text("(e/o)? ");
    key = read_answer_key();
  }
  draw_header();
  const bool even = key == 'e';
  player_one_side = even ? "even" : "odd";
  player_two_side = even ? "odd" : "even";
  return even;
}

void show_welcome(const std::string& player_one_name, const std::string& player_two_name,
                  const std::string& player_one_side, const std::string& player_two_side) {
  out::line("\tWelcome to tallyquibble!");
  out::line("\t", player_one_name, ", you are playing against ", player_two_name, ".");
  out::line("\tSince ", player_one_name, " is ", player_one_side, ",  ", player_two_name, " is ",
            player_two_side, "!!!!");
  pause_screen();
}
