#pragma once
// Pieces of the real game's screen that the end-to-end tests wait for and
// look for, as a terminal receives them (lines end in \r\n there).

#include <string_view>

inline constexpr std::string_view menu_end = "(3) Quit";
inline constexpr std::string_view menu_box_end = "********\r\n";
inline constexpr std::string_view refusal = "That is not a valid choice!  Pick again: ";
inline constexpr std::string_view pause_words = "Press any key to continue . . . ";
inline constexpr std::string_view name_prompt = "Player One, What is your first name?  ";
inline constexpr std::string_view game_colour = "\x1b[93;44m";
inline constexpr std::string_view clear = "\x1b[H\x1b[2J\x1b[3J";
