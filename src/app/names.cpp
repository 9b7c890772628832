#include "app/names.hpp"

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length in bytes of the character that starts at `at`: the length its lead
// byte announces when all its continuation bytes follow, else 1.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (at + length > text.size()) return 1;
  for (std::size_t next = at + 1; next < at + length; ++next) {
    if (!is_continuation(static_cast<unsigned char>(text[next]))) return 1;
  }
  return length;
}

}  // namespace

std::string keep_name(std::string_view line) {
  std::size_t end = 0;
  for (std::size_t kept = 0; kept < longest_name && end < line.size(); ++kept) {
    end += character_length(line, end);
  }
  return std::string(line.substr(0, end));
}
