#pragma once
// The game's text in the player's language. Every sentence a player reads
// is looked up by its English in the catalog of the language in use, which
// main picks once at start; with no catalog for it, or none picked (the
// tests, unless they say otherwise), the English is the text, byte for
// byte. xgettext finds the sentences by the calls below:
//
//   out::line(text::say("{0} is the winner!", player_one_name));
//   out::line(text::on_screen(text::box_line("* ", text::translated("What would you like to do?"))));
//
// translated() gives the catalog's UTF-8, to be laid out by its cells;
// on_screen() puts finished text in the screen's character set; say() does
// both for a sentence that needs no layout, then fills in its pieces
// (placeholders.hpp). The pieces, a name as typed or a number, are already
// in the screen's set and go in as they are.

#include "text/placeholders.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// A catalog built into the program: its language's name ("de", "pt_BR")
// and the bytes msgfmt compiled from po/<name>.po.
struct BuiltInCatalog {
  std::string_view name;
  std::span<const unsigned char> bytes;
};
std::span<const BuiltInCatalog> built_in_catalogs();
std::vector<std::string_view> catalog_names();

// How finished text reaches the screen's character set: main hands in
// platform::screen_text; the tests' scripted screen takes UTF-8 as it is.
using ScreenText = std::string (*)(std::string_view utf8);
inline std::string as_utf8(std::string_view utf8) { return std::string(utf8); }

// From now on every text is in this language; "" or a name without a
// catalog is English. `installed`, the bytes of the catalog the system
// keeps for the language (main hands in platform::installed_catalog's),
// is read in place of the one built in, and kept for the rest of the run.
void use_language(std::string_view name, ScreenText screen_text = as_utf8,
                  std::optional<std::vector<unsigned char>> installed = std::nullopt);

std::string_view translated(std::string_view english);
// For an English text that means more than one thing, told apart by a
// context the translator sees.
std::string_view translated_in(std::string_view context, std::string_view english);

std::string on_screen(std::string_view utf8);

template <typename... Pieces>
std::string say(std::string_view english, const Pieces&... pieces) {
  return filled(on_screen(translated(english)), {std::string_view(pieces)...});
}

// The two keys of the side question in the language in use, lower-case
// ASCII letters from its words for even and odd. The English e and o are
// taken in every language as well, so a language's keys are only used
// when neither clashes with them (no language's odd may be e).
struct SideKeys {
  char even;
  char odd;
};
SideKeys side_keys();
bool keys_are_usable(std::string_view keys);

}  // namespace text
