#pragma once
// How much of a typed line is kept, on every platform: the line editor
// holds no more than a name keeps, and a line read as a stream of bytes
// keeps its head and is still read to its end.

#include <cstddef>
#include <string>

namespace input {

// The longest name the game keeps, in characters (app/names.hpp says what
// counts as one). The line editor holds no more, so what is shown is kept.
inline constexpr std::size_t longest_name = 19;

// A line read as bytes keeps 19 characters of at most four bytes, and a
// little slack beyond that keeps a runaway line from growing without bound.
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

}  // namespace input
