#pragma once
// What the platform files share of the console they give the game: the
// words of a pause, the escape sequences of a terminal that takes them, and
// how much of a typed line is kept. On Windows with a console the shell's
// own PAUSE and CLS stand in for the first three; everywhere else the game
// writes these, so a piped transcript reads the same on every platform.

#include <cstddef>
#include <cstdlib>
#include <string>

namespace platform {

inline constexpr const char* pause_message = "Press any key to continue . . . ";

inline constexpr const char* game_colour = "\x1b[93;44m";              // bright yellow on blue
inline constexpr const char* home_and_erase = "\x1b[H\x1b[2J\x1b[3J";  // and the scrollback

// A player who has set NO_COLOR to anything but the empty string asks every
// program for no colour at all (no-color.org); the game then adds none, on
// any console, and writes everything else as ever.
inline bool colour_is_wanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

// The longest name the game keeps, in characters (names.hpp says what
// counts as one). The line editor holds no more, so what is shown is kept.
inline constexpr std::size_t longest_name = 19;

// A line read as bytes keeps 19 characters of at most four bytes, and a
// little slack beyond that keeps a runaway line from growing without bound.
// The line is still read to its end.
inline constexpr std::size_t longest_kept_line = 256;

// A line read as a stream of bytes (a pipe, a file, the Windows console's
// own line editing): every byte up to a newline is read, and the head of a
// long line kept. `next_byte()` gives a byte, or a negative value at the end
// of input.
template <typename NextByte>
std::string read_capped_line(NextByte next_byte) {
  std::string line;
  for (int byte = next_byte(); byte >= 0 && byte != '\n'; byte = next_byte()) {
    if (line.size() < longest_kept_line) line.push_back(static_cast<char>(byte));
  }
  return line;
}

// A key that is one printable ASCII character: what a prompt echoes, and
// what ends an Alt key or an SS3 key (escape_sequence.hpp).
constexpr bool is_printable_ascii(int code) { return code >= 0x20 && code <= 0x7E; }

}  // namespace platform
