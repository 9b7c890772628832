// Fuzz target: the name rule in every encoding a platform reads. The first
// byte picks the encoding, the rest is the typed line. Whatever the line,
// the kept name holds only characters the rule keeps, each whole (never a
// control, never half of a double-byte pair), no more of them than the rule
// keeps, taken in order from the line; and keeping it again changes nothing.

#include "app/names.hpp"
#include "name_checks.hpp"
#include "property.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using platform::TextEncoding;
using name_checks::checked_characters;

constexpr TextEncoding encodings[] = {TextEncoding::utf8,      TextEncoding::single_byte,
                                      TextEncoding::shift_jis, TextEncoding::gbk,
                                      TextEncoding::korean,    TextEncoding::big5};

bool is_subsequence(std::string_view part, std::string_view whole) {
  std::size_t found = 0;
  for (std::size_t index = 0; index < whole.size() && found < part.size(); ++index) {
    if (whole[index] == part[found]) ++found;
  }
  return found == part.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TextEncoding encoding = encodings[data[0] % std::size(encodings)];
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string name = keep_name(line, encoding);
  require(checked_characters(name, encoding) <= longest_name, "no more characters than a name keeps");
  require(is_subsequence(name, line), "a name is taken from the line, in order");
  require(keep_name(name, encoding) == name, "keeping a kept name changes nothing");
  return 0;
}
