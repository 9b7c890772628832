// The player's language on Windows: LANGUAGE when it is set, as on Linux,
// else the user's interface languages. And the console made to show every
// translated text whatever its code page: from the first translated text
// on, it takes UTF-8 in and out until the game ends, when its code pages
// are put back. That happens before any name is typed, so a name is read
// and written back in the one encoding. English never touches them.

#include "platform/platform.hpp"
#include "platform/windows_parts.hpp"  // the console calls

#include <cstdlib>
#include <string>

namespace {

std::string utf8_of(std::wstring_view units) {
  const int count = static_cast<int>(units.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, units.data(), count, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, units.data(), count, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// "de-DE", "en-US", ... most wanted first, as the list gettext's LANGUAGE
// would give them.
std::string interface_languages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::string list;
  for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
    const std::size_t end = names.find(L'\0', at);
    if (!list.empty()) list += ':';
    list += utf8_of(std::wstring_view(names).substr(at, end - at));
    at = end + 1;
  }
  return list;
}

std::string default_interface_language() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  const int length = LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0);
  return length > 1 ? utf8_of(std::wstring_view(name, static_cast<std::size_t>(length - 1))) : std::string();
}

UINT found_input_code_page = 0;
UINT found_output_code_page = 0;

void put_code_pages_back() {
  SetConsoleCP(found_input_code_page);
  SetConsoleOutputCP(found_output_code_page);
}

bool console_takes_utf8() {
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) return false;
  found_input_code_page = GetConsoleCP();
  found_output_code_page = GetConsoleOutputCP();
  SetConsoleCP(CP_UTF8);
  SetConsoleOutputCP(CP_UTF8);
  std::atexit(put_code_pages_back);
  return true;
}

}  // namespace

namespace platform {

LanguageWish language_wish() {
  const char* language = std::getenv("LANGUAGE");
  if (language != nullptr && *language != '\0') return {language, {}};
  std::string list = interface_languages();
  if (list.empty()) list = default_interface_language();
  return {list, {}};
}

// A Windows program keeps no catalog in a system folder: the game's own
// are the ones built in.
std::optional<std::vector<unsigned char>> installed_catalog(std::string_view) { return std::nullopt; }

// A pipe or a file gets UTF-8, as on Linux.
std::string screen_text(std::string_view utf8) {
  [[maybe_unused]] static const bool console = console_takes_utf8();
  return std::string(utf8);
}

}  // namespace platform
