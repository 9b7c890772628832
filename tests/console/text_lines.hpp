#pragma once
// Cuts captured screen text into lines, the way the screen shows them.

#include <string>
#include <string_view>
#include <vector>

namespace console_test {

// The lines of the text without their newlines. Text after the last newline,
// if any, is the final element, so a missing newline shows up as an extra line.
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.emplace_back(text);
      break;
    }
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace console_test
