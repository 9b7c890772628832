#pragma once
// What the game keeps of a typed name.

#include <string>
#include <string_view>

// The longest name the game keeps, in characters.
inline constexpr std::size_t longest_name = 19;

// The first 19 characters of a line, spaces and case as typed. A UTF-8
// character counts as one and is never cut in two; any other byte that is
// not part of a well-formed UTF-8 character counts as one character.
std::string keep_name(std::string_view line);
