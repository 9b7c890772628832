#pragma once
// A compiled message catalog as msgfmt writes it (a GNU .mo file), read in
// place: the build embeds each language's file in the program, so a
// lookup needs no file, no installed locale and no C library's gettext,
// and every platform finds the same text. Where the system keeps catalogs
// in a folder (Linux and macOS), the one installed there may be read
// instead (installed_catalog). A message in a context is looked up as
// msgfmt stores it, the context, byte 4, then the message.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace text {

struct CatalogEntry {
  std::string_view original;     // the English, after its context if it has one
  std::string_view translation;
};

class Catalog {
 public:
  // An empty catalog when `bytes` are no well-formed .mo file: a damaged
  // catalog leaves the game in English rather than reading past its end.
  explicit Catalog(std::span<const unsigned char> bytes);

  bool empty() const { return count_ == 0; }
  std::optional<std::string_view> find(std::string_view original) const;
  // Every translated message, the header (the empty original) included.
  std::vector<CatalogEntry> entries() const;

 private:
  std::uint32_t word(std::size_t offset) const;
  std::optional<std::string_view> string_at(std::size_t table, std::uint32_t index) const;

  std::span<const unsigned char> bytes_;
  bool swapped_ = false;
  std::uint32_t count_ = 0;
  std::uint32_t originals_ = 0;
  std::uint32_t translations_ = 0;
};

// The separator of a context and its message in a catalog.
inline constexpr char context_separator = '\x04';

// The bytes of the game's catalog for `language` ("de", "pt_BR") where
// gettext lays catalogs out under `folder`,
// folder/language/LC_MESSAGES/tallyquibble.mo, when that file is there and
// reads as a catalog; nothing otherwise, so the caller keeps the one built
// in. The name is taken as it is: pt_BR's file is pt_BR's, never pt's.
std::optional<std::vector<unsigned char>> installed_catalog(std::string_view folder, std::string_view language);

}  // namespace text
