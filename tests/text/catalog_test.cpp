// The reader of compiled catalogs, on catalogs made here in both byte
// orders a .mo file may be written in, and on damaged ones.

#include "text/catalog.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

void put_word(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value, bool big_endian) {
  for (int index = 0; index < 4; ++index) {
    const int shift = big_endian ? 24 - 8 * index : 8 * index;
    bytes[at + static_cast<std::size_t>(index)] = static_cast<unsigned char>(value >> shift);
  }
}

// A .mo file as msgfmt lays it out: the header, the table of originals, the
// table of translations, then the strings, each with its terminating 0.
// `messages` must come sorted by their originals.
std::vector<unsigned char> compiled(const Messages& messages, bool big_endian) {
  const auto count = static_cast<std::uint32_t>(messages.size());
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::vector<unsigned char> bytes(translations + 8 * count, 0);
  put_word(bytes, 0, 0x950412de, big_endian);
  put_word(bytes, 8, count, big_endian);
  put_word(bytes, 12, originals, big_endian);
  put_word(bytes, 16, translations, big_endian);
  const auto add = [&](std::uint32_t table, std::uint32_t index, const std::string& text) {
    put_word(bytes, table + 8 * index, static_cast<std::uint32_t>(text.size()), big_endian);
    put_word(bytes, table + 8 * index + 4, static_cast<std::uint32_t>(bytes.size()), big_endian);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  };
  for (std::uint32_t index = 0; index < count; ++index) add(originals, index, messages[index].first);
  for (std::uint32_t index = 0; index < count; ++index) add(translations, index, messages[index].second);
  return bytes;
}

const Messages messages = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Invalid Number!", "Ungültige Zahl!"},
    {"The Monkey", "Der Affe"},
    {"Zebra", "Zebra auf Deutsch"},
    {"side keys\x04" "eo", "gu"},
    {"{0} is the winner!", "{0} hat gewonnen!"},
};

class ByteOrder : public testing::TestWithParam<bool> {};

TEST_P(ByteOrder, FindsEveryMessageAndNothingElse) {
  const std::vector<unsigned char> bytes = compiled(messages, GetParam());
  const text::Catalog catalog(bytes);
  ASSERT_FALSE(catalog.empty());
  for (const auto& [original, translation] : messages) {
    EXPECT_EQ(catalog.find(original), std::optional<std::string_view>(translation)) << original;
  }
  EXPECT_EQ(catalog.find("eo"), std::nullopt) << "a message in a context is found in it alone";
  EXPECT_EQ(catalog.find("The monkey"), std::nullopt);
  EXPECT_EQ(catalog.find("Invalid Number"), std::nullopt);
  EXPECT_EQ(catalog.find("~"), std::nullopt);
  EXPECT_EQ(catalog.entries().size(), messages.size());
}

INSTANTIATE_TEST_SUITE_P(MoFiles, ByteOrder, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "big_endian" : "little_endian");
                         });

TEST(DamagedCatalog, IsEmptyWhenItsHeaderIsCutOrWrong) {
  std::vector<unsigned char> bytes = compiled(messages, false);
  EXPECT_TRUE(text::Catalog(std::span(bytes.data(), 20)).empty());
  bytes[0] ^= 1;
  EXPECT_TRUE(text::Catalog(bytes).empty());
}

TEST(DamagedCatalog, WhoseTablesReachPastItsEndIsEmpty) {
  std::vector<unsigned char> bytes = compiled(messages, false);
  EXPECT_TRUE(text::Catalog(std::span(bytes.data(), 40)).empty());
  put_word(bytes, 8, 1000, false);
  EXPECT_TRUE(text::Catalog(bytes).empty());
}

// msgfmt ends every string with a 0 that no length counts; a file cut just
// after a string's last byte still holds that string whole.
TEST(CutCatalog, KeepsAStringThatEndsAtItsLastByte) {
  std::vector<unsigned char> bytes = compiled(messages, false);
  bytes.pop_back();
  const text::Catalog catalog(bytes);
  EXPECT_EQ(catalog.find("{0} is the winner!"), std::optional<std::string_view>("{0} hat gewonnen!"));
  bytes.pop_back();
  EXPECT_EQ(text::Catalog(bytes).find("{0} is the winner!"), std::nullopt) << "a string cut short is not read";
}

TEST(DamagedCatalog, AStringPastItsEndIsNotFound) {
  std::vector<unsigned char> bytes = compiled(messages, false);
  const std::size_t translations = 28 + 8 * messages.size();
  put_word(bytes, translations + 8 * 2 + 4, static_cast<std::uint32_t>(bytes.size() - 2), false);
  const text::Catalog catalog(bytes);
  EXPECT_EQ(catalog.find("The Monkey"), std::nullopt);
  EXPECT_EQ(catalog.find("Zebra"), std::optional<std::string_view>("Zebra auf Deutsch"));
}

}  // namespace
