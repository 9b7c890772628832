#pragma once
// Text laid out by the cells it takes on a screen, not by its bytes: a
// translated line has characters of two bytes or more, and a wide one (a
// kana, a kanji) takes two cells. Every box of the game is 56 cells wide,
// an asterisk at each edge, and its right edge stands straight in every
// language. The text given is UTF-8, as the catalogs are.

#include <string>
#include <string_view>

namespace text {

inline constexpr int box_width = 56;
inline constexpr int tab_stop = 8;

// The cells a line takes from the first column: a tab moves on to the next
// multiple of eight, a wide character takes two, a combining mark none.
int cells_of_line(std::string_view utf8);

// `lead` (the left edge, "* " or "*\t"), then `inner`, then spaces, then
// the right edge in the box's last cell. A text too wide for the box pushes
// the edge out rather than losing a word.
std::string box_line(std::string_view lead, std::string_view inner);

// An edge, `inner` centred with spaces (one more on the right when they do
// not share out evenly), an edge.
std::string centred_box_line(std::string_view inner);

}  // namespace text
