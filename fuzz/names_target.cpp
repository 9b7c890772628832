// Fuzz target: the name rule in every encoding a platform reads. The first
// byte picks the encoding, the rest is the typed line. The name the game
// keeps is the one the rule, worked out again from the C library's own
// decoding of the encoding (name_checks.hpp), keeps: the same characters,
// whole, in order, at most 19 of them; and keeping it again changes nothing.

#include "app/names.hpp"
#include "name_checks.hpp"
#include "property.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using input::TextEncoding;

constexpr TextEncoding encodings[] = {TextEncoding::utf8,      TextEncoding::single_byte,
                                      TextEncoding::shift_jis, TextEncoding::gbk,
                                      TextEncoding::korean,    TextEncoding::big5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TextEncoding encoding = encodings[data[0] % std::size(encodings)];
  const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string name = keep_name(line, encoding);
  require(longest_name == name_checks::characters_kept, "a name keeps 19 characters");
  require(name == name_checks::kept_name(line, encoding), "the name kept is the one the rule keeps");
  require(keep_name(name, encoding) == name, "keeping a kept name changes nothing");
  return 0;
}
