/*
 * Turns the player's wish into one of the offered catalogs, trying names in order until one
 * matches. Names are normalised first, so they can be compared exactly. An empty result means
 * English or no match.
 */
#include "text/language.hpp"

#include <algorithm>
#include <cctype>

namespace text {

namespace {

// The cast matters because tolower is undefined for negative chars other than EOF.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool is_english(std::string_view name) {
  return name == "c" || name == "posix" || name == "en" || name.starts_with("en_");
}

// The catalog for `name` itself, else for its language alone, or nothing.
std::string_view catalog_among(std::string_view name, std::span<const std::string_view> catalogs) {
  for (const std::string_view catalog : catalogs) {
    if (catalog == name) return catalog;
  }
  // "de_AT" falls back to "de", but not to "de_CH".
  const std::string_view language = name.substr(0, name.find('_'));
  for (const std::string_view catalog : catalogs) {
    if (catalog == language) return catalog;
  }
  return {};
}

}  // namespace

// "de-DE.UTF-8" is cut to "de-DE" and becomes "de_DE".
std::string catalog_name_of(std::string_view wish) {
  wish = wish.substr(0, wish.find_first_of(".@"));
  const std::size_t separator = wish.find_first_of("_-");
  std::string name;
  for (const char c : wish.substr(0, separator)) name += lower(c);
  if (separator != std::string_view::npos) {
    name += '_';
    for (const char c : wish.substr(separator + 1)) name += upper(c);
  }
  return name;
}

std::string_view chosen_catalog(const platform::LanguageWish& wish, std::span<const std::string_view> catalogs) {
  std::string_view list = wish.language_list;
  // A list that is empty or only colons names nothing, so the locale is used.
  if (list.find_first_not_of(':') == std::string_view::npos) list = wish.locale;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(':'), list.size());
    const std::string name = catalog_name_of(list.substr(0, end));
    // The last name has no colon after it, so the step is clamped to the list's size.
    list.remove_prefix(std::min(end + 1, list.size()));
    if (name.empty()) continue;
    // English ends the search: "en:de" gives no catalog, not "de".
    if (is_english(name)) return {};
    if (const std::string_view found = catalog_among(name, catalogs); !found.empty()) return found;
  }
  return {};
}

}  // namespace text
