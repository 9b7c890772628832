#pragma once
// How the game writes to the screen: text, lines and small whole numbers in
// pieces, every piece through platform::write_text and nothing else, so no
// stream or locale is needed to show a screen. A line's end puts everything
// written so far on the screen, as every wait does.
//
//   out::text("The available choices are: ");
//   out::line(player_one_name, " is the winner!");

#include "platform/platform.hpp"

#include <charconv>
#include <limits>
#include <string_view>

namespace out {

inline void piece(std::string_view text) { platform::write_text(text); }

inline void piece(char character) { platform::write_text(std::string_view(&character, 1)); }

inline void piece(int number) {
  char digits[std::numeric_limits<int>::digits10 + 2];  // a sign, and one digit more than digits10
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  platform::write_text(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

// A fractional number is shown by the rules' display format, never cut to
// an int here by accident.
void piece(double) = delete;

template <typename... Pieces>
void text(const Pieces&... pieces) {
  (piece(pieces), ...);
}

template <typename... Pieces>
void line(const Pieces&... pieces) {
  (piece(pieces), ...);
  piece('\n');
}

}  // namespace out
