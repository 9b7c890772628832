#pragma once
// Readable names for the cases of a parameterised suite, so that a failing
// case prints as what it is and `ctest -R` can pick it out: what the case
// says of itself, spelt in the letters, digits and underscores a test name
// may hold ("7 * 3 = 21" becomes 7_times_3_is_21, "-2.3" minus_2_point_3).

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

namespace case_names {

// Symbols said as words; "->" before "-", which it starts with.
inline constexpr std::pair<std::string_view, std::string_view> spoken_symbols[] = {
    {"->", "to"}, {"-", "minus"}, {"+", "plus"}, {"*", "times"},
    {"/", "over"}, {"=", "is"},   {".", "point"},
};

inline std::string spelt(std::string_view text) {
  std::string name;
  const auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  for (std::size_t at = 0; at < text.size();) {
    if (std::isalnum(static_cast<unsigned char>(text[at]))) {
      name += text[at++];
      continue;
    }
    separate();
    std::size_t length = 1;
    for (const auto& [symbol, word] : spoken_symbols) {
      if (text.substr(at, symbol.size()) != symbol) continue;
      name += word;
      name += '_';
      length = symbol.size();
      break;
    }
    at += length;
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "none" : name;
}

// The case as GoogleTest prints it (its PrintTo or operator<<), spelt.
template <typename Case>
std::string printed(const testing::TestParamInfo<Case>& info) {
  return spelt(testing::PrintToString(info.param));
}

}  // namespace case_names
