#pragma once
// Readable names for the cases of a parameterised suite, so that a failing
// case prints as what it is and `ctest -R` can pick it out: what the case
// says of itself, spelt in the letters, digits and underscores a test name
// may hold ("7 * 3 = 21" becomes 7_times_3_is_21, "-2.3" minus_2_point_3).

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace case_names {

inline std::string spelt(std::string_view text) {
  std::string name;
  const auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  const auto word = [&](std::string_view spoken) {
    separate();
    name += spoken;
    name += '_';
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (std::isalnum(static_cast<unsigned char>(character))) {
      name += character;
    } else if (text.substr(at, 2) == "->") {
      word("to");
      ++at;
    } else if (character == '-') {
      word("minus");
    } else if (character == '+') {
      word("plus");
    } else if (character == '*') {
      word("times");
    } else if (character == '/') {
      word("over");
    } else if (character == '=') {
      word("is");
    } else if (character == '.') {
      word("point");
    } else {
      separate();
    }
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
