#pragma once
// A catalog's sentence with its pieces put in: "{0} is the winner!" with a
// name for {0}. Only numbered placeholders are replaced, each wherever the
// translator put it, so a language may change the order of the pieces. A
// piece is put in as it is and never read for placeholders itself, so a
// name typed as "{1}" stays "{1}". A brace that is no placeholder of a
// given piece is kept as written.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

struct Placeholder {
  int number = -1;          // -1: no placeholder starts here
  std::size_t length = 0;   // braces included
};

// The placeholder that starts at `at`: a brace, one or two digits, a brace.
constexpr Placeholder placeholder_at(std::string_view pattern, std::size_t at) {
  if (at >= pattern.size() || pattern[at] != '{') return {};
  int number = 0;
  std::size_t end = at + 1;
  while (end < pattern.size() && end - at <= 2 && pattern[end] >= '0' && pattern[end] <= '9') {
    number = number * 10 + (pattern[end] - '0');
    ++end;
  }
  if (end == at + 1 || end >= pattern.size() || pattern[end] != '}') return {};
  return {number, end + 1 - at};
}

inline std::string filled(std::string_view pattern, std::initializer_list<std::string_view> pieces) {
  std::string result;
  result.reserve(pattern.size());
  std::size_t at = 0;
  while (at < pattern.size()) {
    const Placeholder placeholder = placeholder_at(pattern, at);
    if (placeholder.number >= 0 && static_cast<std::size_t>(placeholder.number) < pieces.size()) {
      result += *(pieces.begin() + placeholder.number);
      at += placeholder.length;
    } else {
      result += pattern[at++];
    }
  }
  return result;
}

}  // namespace text
