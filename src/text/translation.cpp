#include "text/translation.hpp"

#include "text/catalog.hpp"

#include <optional>
#include <utility>

namespace text {

namespace {

struct LanguageInUse {
  std::vector<unsigned char> installed;  // what an installed catalog reads in place
  std::optional<Catalog> catalog;
  ScreenText screen_text = as_utf8;
};

LanguageInUse& in_use() {
  static LanguageInUse language;
  return language;
}

bool is_lower_ascii_letter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

std::vector<std::string_view> catalog_names() {
  std::vector<std::string_view> names;
  for (const BuiltInCatalog& catalog : built_in_catalogs()) names.push_back(catalog.name);
  return names;
}

void use_language(std::string_view name, ScreenText screen_text,
                  std::optional<std::vector<unsigned char>> installed) {
  LanguageInUse& language = in_use();
  language = {};
  for (const BuiltInCatalog& catalog : built_in_catalogs()) {
    if (catalog.name != name || name.empty()) continue;
    if (installed) {
      language.installed = std::move(*installed);
      language.catalog.emplace(language.installed);
    } else {
      language.catalog.emplace(catalog.bytes);
    }
    language.screen_text = screen_text;
  }
}

std::string_view translated(std::string_view english) {
  const std::optional<Catalog>& catalog = in_use().catalog;
  if (!catalog || english.empty()) return english;
  const std::optional<std::string_view> found = catalog->find(english);
  return found && !found->empty() ? *found : english;
}

std::string_view translated_in(std::string_view context, std::string_view english) {
  const std::optional<Catalog>& catalog = in_use().catalog;
  if (!catalog) return english;
  std::string key(context);
  key += context_separator;
  key += english;
  const std::optional<std::string_view> found = catalog->find(key);
  return found && !found->empty() ? *found : english;
}

// English is ASCII and goes as it is: its language in use converts
// nothing, whatever main handed in.
std::string on_screen(std::string_view utf8) { return in_use().screen_text(utf8); }

bool keys_are_usable(std::string_view keys) {
  return keys.size() == 2 && is_lower_ascii_letter(keys[0]) && is_lower_ascii_letter(keys[1]) &&
         keys[0] != keys[1] && keys[0] != 'o' && keys[1] != 'e';
}

SideKeys side_keys() {
  // TRANSLATORS: the keys that answer the side question, even's first and
  // odd's second: two lower-case ASCII letters that begin your words for
  // even and odd, as the question shows them. e and o are taken too, so
  // your even may not be o nor your odd e. Where your words give no such
  // letters, keep "eo".
  const std::string_view keys = translated_in("side keys", "eo");
  if (!keys_are_usable(keys)) return {'e', 'o'};
  return {keys[0], keys[1]};
}

}  // namespace text
