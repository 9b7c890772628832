// The catalogs built into the game, checked as a translator's work is
// checked before it ships: every language there, in UTF-8, each message
// with every placeholder of its English and no other, its line ends and
// its number of lines kept, and side keys that clash with nothing.

#include "text/catalog.hpp"
#include "text/placeholders.hpp"
#include "text/translation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Every offset is tried, and a negative number means that no placeholder was read there. The
// multiset keeps repeats, so "{0}, {0}!" gives 0 twice and a translation that uses it once is told
// apart.
std::multiset<int> placeholders_of(std::string_view message) {
  std::multiset<int> numbers;
  for (std::size_t at = 0; at < message.size(); ++at) {
    const text::Placeholder placeholder = text::placeholder_at(message, at);
    if (placeholder.number >= 0) numbers.insert(placeholder.number);
  }
  return numbers;
}

// Drops the context and its one-character separator, so "side keys", the separator and "eo" leave
// "eo". A message without a separator comes back whole. The result is a view into the argument,
// not a copy.
std::string_view message_of(std::string_view original) {
  const std::size_t separator = original.find(text::context_separator);
  return separator == std::string_view::npos ? original : original.substr(separator + 1);
}

// A line end opens another line even when nothing follows it: "a\nb" and "a\n" both count 2, and
// an empty message counts 1.
std::size_t lines_of(std::string_view message) { return static_cast<std::size_t>(std::ranges::count(message, '\n')) + 1; }

class BuiltInCatalog : public testing::TestWithParam<text::BuiltInCatalog> {
 protected:
  std::vector<text::CatalogEntry> messages() const {
    std::vector<text::CatalogEntry> found = text::Catalog(GetParam().bytes).entries();
    // The entry with an empty original is the catalogue's header, not a message, so the rules on
    // placeholders, spaces and lines must not see it.
    std::erase_if(found, [](const text::CatalogEntry& entry) { return entry.original.empty(); });
    return found;
  }
};

TEST(BuiltInCatalogs, AreTheSixLanguagesTheGameShips) {
  const std::vector<std::string_view> names = text::catalog_names();
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()),
            (std::set<std::string_view>{"de", "es", "fr", "ja", "pt_BR", "ru"}));
}

TEST_P(BuiltInCatalog, IsInUtf8) {
  const auto header = text::Catalog(GetParam().bytes).find("");
  // Stops the test here when there is no header, since the next line dereferences it.
  ASSERT_TRUE(header.has_value());
  EXPECT_NE(header->find("charset=UTF-8"), std::string_view::npos);
}

TEST_P(BuiltInCatalog, TranslatesEveryMessageTheOthersDo) {
  std::set<std::string_view> originals;
  // The set keeps views after the vector from messages() is gone, so an entry's text has to live
  // outside that vector.
  for (const text::CatalogEntry& entry : messages()) originals.insert(entry.original);
  // Run once for each language, this compares every pair in both directions, so all catalogues
  // must hold the same originals.
  for (const text::BuiltInCatalog& other : text::built_in_catalogs()) {
    for (const text::CatalogEntry& entry : text::Catalog(other.bytes).entries()) {
      EXPECT_TRUE(entry.original.empty() || originals.contains(entry.original))
          << GetParam().name << " lacks what " << other.name << " has: " << entry.original;
    }
  }
  // Catalogues that were all empty would agree with each other, so a least size is asked for as
  // well.
  EXPECT_GT(originals.size(), 60u);
}

TEST_P(BuiltInCatalog, KeepsEveryPlaceholderAndAddsNone) {
  for (const text::CatalogEntry& entry : messages()) {
    // Only the numbers and their counts are compared: a translation may put {1} before {0}.
    EXPECT_EQ(placeholders_of(entry.translation), placeholders_of(message_of(entry.original)))
        << GetParam().name << ": " << entry.original << " -> " << entry.translation;
  }
}

// A prompt's last space keeps the key typed after it apart from its words.
TEST_P(BuiltInCatalog, EndsAPromptAsItsEnglishDoes) {
  for (const text::CatalogEntry& entry : messages()) {
    EXPECT_EQ(entry.translation.ends_with(' '), entry.original.ends_with(' '))
        << GetParam().name << ": \"" << entry.original << "\" -> \"" << entry.translation << "\"";
    EXPECT_NE(entry.translation.back(), '\n') << GetParam().name << ": " << entry.original;
  }
}

// The instructions fill the screen above the pause: no paragraph may grow.
TEST_P(BuiltInCatalog, TakesNoMoreLinesThanTheEnglish) {
  for (const text::CatalogEntry& entry : messages()) {
    // Fewer lines pass; only growth fails.
    EXPECT_LE(lines_of(entry.translation), lines_of(entry.original)) << GetParam().name << ": " << entry.original;
  }
}

TEST_P(BuiltInCatalog, GivesSideKeysThatClashWithNoOtherLetterOfTheQuestion) {
  // A message with a context is looked up by context, separator and English text together.
  const auto keys = text::Catalog(GetParam().bytes).find(std::string("side keys") + text::context_separator + "eo");
  ASSERT_TRUE(keys.has_value());
  EXPECT_TRUE(text::keys_are_usable(*keys)) << GetParam().name << ": " << *keys;
}

// The catalogue's name becomes part of the test's name, where GoogleTest takes only letters,
// digits and underscores: "pt_BR" fits, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, BuiltInCatalog, testing::ValuesIn(text::built_in_catalogs().begin(),
                                                                      text::built_in_catalogs().end()),
                         [](const testing::TestParamInfo<text::BuiltInCatalog>& info) {
                           return std::string(info.param.name);
                         });

struct KeysCase {
  std::string keys;
  bool usable;
};

TEST(SideKeys, AreTwoDifferentLowerCaseLettersThatDoNotSwapTheEnglishOnes) {
  // "oe" swaps the English pair, while "ge" and "og" each move one English letter to the other
  // place. The last case is three bytes, an accented letter in UTF-8 and then o.
  const KeysCase cases[] = {{"eo", true},  {"gu", true},  {"pi", true},  {"oe", false}, {"ge", false},
                            {"og", false}, {"gg", false}, {"g", false},  {"guu", false}, {"Gu", false},
                            {"g1", false}, {"", false},   {"\xC3\xA9o", false}};
  for (const KeysCase& keys_case : cases) {
    EXPECT_EQ(text::keys_are_usable(keys_case.keys), keys_case.usable) << keys_case.keys;
  }
}

}  // namespace
