/*
 * Asks the questions that come before a game and turns the typed keys and lines into the values
 * play_game works with. Questions answered by a key repeat until they get one they accept, so
 * callers need no check of their own. Names pass through keep_name before they are stored, and the
 * side chosen is kept both as a flag and as a word for each player.
 */
#include "app/setup.hpp"

#include "app/answer.hpp"
#include "app/names.hpp"
#include "console/screen.hpp"
#include "platform/platform.hpp"
#include "console/text_output.hpp"
#include "text/translation.hpp"

int ask_player_count() {
  for (;;) {
    out::text(text::say("How many players are there? (1/2) "));
    const int key = read_answer_key();
    // '1' and '2' become 1 and 2; any other key brings the whole question again.
    if (key == '1' || key == '2') return key - '0';
  }
}

void ask_player_names(std::string& player_one_name, std::string& player_two_name, int player_count) {
  out::text(text::say("Player One, What is your first name?  "));
  // keep_name drops control characters and stops after 19 characters. An empty line gives an empty
  // name, which is accepted.
  player_one_name = keep_name(platform::read_line(), platform::input_encoding());
  draw_header();
  if (player_count == 2) {
    out::text(text::say("Next player, what is your first name? "));
    player_two_name = keep_name(platform::read_line(), platform::input_encoding());
    draw_header();
  } else {
    player_two_name = text::say("The Monkey");
  }
}

int ask_difficulty(const std::string& player_one_name) {
  draw_header();
  out::line(text::say("{0}, here are the available difficulty levels of the monkey.", player_one_name));
  out::line("\t", text::say("(1) Blindfolded Monkey."));
  out::line("\t", text::say("(2) Monkey with an Eye Patch."));
  out::line("\t", text::say("(3) Barrel of Monkeys."));
  out::text(text::say("Please choose one: "));
  for (;;) {
    const int key = read_answer_key();
    if (key >= '1' && key <= '3') return key - '0';
    out::line(text::say("This monkey is not here.  Choose again!"));
  }
}

// Even is tested first, so a key that matched both sides would pick even. The key is compared as
// typed, with no change of case.
Side side_of_key(int key, text::SideKeys keys) {
  if (key == keys.even || key == 'e') return Side::even;
  if (key == keys.odd || key == 'o') return Side::odd;
  return Side::none;
}

bool ask_sides(const std::string& player_one_name, std::string& player_one_side,
               std::string& player_two_side) {
  draw_header();
  const text::SideKeys keys = text::side_keys();
  const std::string even_key(1, keys.even);
  const std::string odd_key(1, keys.odd);
  out::text(text::say("{0}, would you like to be even or odd ({1}/{2})? ", player_one_name, even_key, odd_key));
  Side side = side_of_key(read_answer_key(), keys);
  while (side == Side::none) {
    out::text(text::say("({0}/{1})? ", even_key, odd_key));
    side = side_of_key(read_answer_key(), keys);
  }
  draw_header();
  const bool even = side == Side::even;
  // These are fixed words, not translated ones: announce_turn and show_welcome compare them with
  // "even" and take anything else as odd.
  player_one_side = even ? "even" : "odd";
  player_two_side = even ? "odd" : "even";
  return even;
}

void show_welcome(const std::string& player_one_name, const std::string& player_two_name,
                  const std::string& player_one_side,
                  [[maybe_unused]] const std::string& player_two_side) {  // always the other side
  out::line("\t", text::say("Welcome to {0}!", "tallyquibble"));
  out::line("\t", text::say("{0}, you are playing against {1}.", player_one_name, player_two_name));
  // The side words are in the sentences, not put into them, so that each
  // language can give them the form its sentence needs.
  if (player_one_side == "even") {
    out::line("\t", text::say("Since {0} is even,  {1} is odd!!!!", player_one_name, player_two_name));
  } else {
    out::line("\t", text::say("Since {0} is odd,  {1} is even!!!!", player_one_name, player_two_name));
  }
  pause_screen();
}
