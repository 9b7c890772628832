// The player's language on Linux and macOS, from the environment as
// gettext reads it, the catalog installed for it where gettext keeps
// catalogs, and translated text in the terminal's character set.
//
// The terminal's locale is read for its character set alone and never made
// the program's own, so nothing the game formats changes with it. A locale
// that is not installed leaves the text in UTF-8, as it leaves the typed
// names (posix.cpp).

#include "input/text_encoding.hpp"
#include "platform/platform.hpp"
#include "text/catalog.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// A terminal whose character set is one of the single-byte sets needs the
// text converted; UTF-8 needs nothing, and so does the bare C locale, whose
// terminal shows UTF-8 all the same, as its names are read (posix.cpp).
struct TerminalSet {
  locale_t locale = locale_t{};
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
  bool converts() const { return converter != reinterpret_cast<iconv_t>(-1); }
};

TerminalSet open_terminal_set() {
  TerminalSet set;
  if (isatty(STDOUT_FILENO) == 0) return set;
  set.locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (set.locale == locale_t{}) return set;
  const std::string codeset = nl_langinfo_l(CODESET, set.locale);
  if (input::encoding_of_codeset(codeset) != input::TextEncoding::single_byte) return set;
  set.converter = iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8");
  return set;
}

const TerminalSet& terminal_set() {
  static const TerminalSet set = open_terminal_set();
  return set;
}

// iconv's transliteration takes its table from the thread's character
// set, so the conversion runs in the terminal's locale.
std::string converted(const TerminalSet& set, std::string_view utf8) {
  const locale_t previous = uselocale(set.locale);
  std::string result;
  char* from = const_cast<char*>(utf8.data());
  std::size_t from_left = utf8.size();
  char buffer[256];
  while (from_left > 0) {
    char* to = buffer;
    std::size_t to_left = sizeof buffer;
    const std::size_t done = iconv(set.converter, &from, &from_left, &to, &to_left);
    result.append(buffer, static_cast<std::size_t>(to - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A byte that is no UTF-8, or a character with no stand-in at all.
      result += '?';
      ++from;
      --from_left;
    }
  }
  iconv(set.converter, nullptr, nullptr, nullptr, nullptr);
  uselocale(previous);
  return result;
}

}  // namespace

namespace platform {

LanguageWish language_wish() {
  std::string locale = variable("LC_ALL");
  if (locale.empty()) locale = variable("LC_MESSAGES");
  if (locale.empty()) locale = variable("LANG");
  return {variable("LANGUAGE"), locale};
}

// The folder comes from the build (src/platform/CMakeLists.txt): the one
// its install puts the catalogs in, share/locale under its prefix.
std::optional<std::vector<unsigned char>> installed_catalog(std::string_view language) {
  return text::installed_catalog(TALLYQUIBBLE_LOCALE_DIR, language);
}

std::string screen_text(std::string_view utf8) {
  const TerminalSet& set = terminal_set();
  if (!set.converts()) return std::string(utf8);
  return converted(set, utf8);
}

}  // namespace platform
