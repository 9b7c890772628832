#pragma once
// Which of the game's catalogs a player's wishes pick, in gettext's way:
// the LANGUAGE list when it says anything, each entry with its fallback
// (pt_BR, then pt), the first that a catalog exists for; else the locale
// (LC_ALL, LC_MESSAGES or LANG, the first one set). Unlike the C library's
// gettext the list counts even in the plain C locale, so LANGUAGE=de works
// on a machine with no other locale installed. English is the game's own
// text: asked for (en, C, POSIX) or with no catalog for any wish, the
// choice is "", no catalog.

#include "platform/platform.hpp"

#include <span>
#include <string>
#include <string_view>

namespace text {

// A locale name or a browser's language tag as a catalog is named:
// "de_DE.ISO-8859-1@euro" and "de-de" become "de_DE", "ja" stays "ja".
std::string catalog_name_of(std::string_view wish);

std::string_view chosen_catalog(const platform::LanguageWish& wish, std::span<const std::string_view> catalogs);

}  // namespace text
