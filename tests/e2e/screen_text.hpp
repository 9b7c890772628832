#pragma once
// Pieces of the real game's screen that the end-to-end tests wait for and
// look for, as a terminal receives them (lines end in \r\n there).

#include <string>
#include <string_view>

inline constexpr std::string_view menu_end = "(3) Quit";
inline constexpr std::string_view menu_box_end = "********\r\n";
inline constexpr std::string_view refusal = "That is not a valid choice!  Pick again: ";
inline constexpr std::string_view pause_words = "Press any key to continue . . . ";
inline constexpr std::string_view name_prompt = "Player One, What is your first name?  ";
inline constexpr std::string_view game_colour = "\x1b[93;44m";
inline constexpr std::string_view clear = "\x1b[H\x1b[2J\x1b[3J";

// In colour the game blanks every cell itself after a clear, on the tests'
// terminal of 50 rows of 80, and puts the cursor home again; and a row that
// scrolls in at the bottom is blanked when the cursor comes to it.
inline std::string screen_painted_at(int rows, int columns) {
  return std::string(static_cast<std::size_t>(rows * columns), ' ') + "\x1b[H";
}
inline const std::string screen_painted = screen_painted_at(50, 80);
inline const std::string row_painted = std::string(80, ' ') + "\r";

// The text the game wrote in colour, without its painting.
inline std::string without_painting(std::string text) {
  for (const std::string* painting : {&screen_painted, &row_painted}) {
    for (std::size_t at = text.find(*painting); at != std::string::npos; at = text.find(*painting, at)) {
      text.erase(at, painting->size());
    }
  }
  return text;
}
