// The reader of compiled catalogs, on catalogs made here in both byte
// orders a .mo file may be written in, and on damaged ones; and the
// catalog installed for a language, found in a folder laid out as gettext
// lays one out and spoken in place of the one built in.

#include "text/catalog.hpp"
#include "text/translation.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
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

// The files a test puts in the folder: each one's path under it and its
// bytes; a path ending in / is a folder.
struct InstalledFile {
  std::string path;
  std::vector<unsigned char> bytes;
};

struct InstalledCase {
  const char* name;
  std::vector<InstalledFile> files;
  const char* language;
  std::optional<std::vector<unsigned char>> found;
};

void PrintTo(const InstalledCase& installed_case, std::ostream* out) { *out << installed_case.name; }

std::vector<unsigned char> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

const std::vector<unsigned char> german = compiled(messages, false);
const std::vector<unsigned char> brazilian =
    compiled({{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"The Monkey", "O Macaco"}}, true);
const std::vector<unsigned char> portuguese =
    compiled({{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"The Monkey", "O Macaco de Portugal"}}, false);
const std::string messages_of_de = "de/LC_MESSAGES/tallyquibble.mo";

class InstalledCatalog : public testing::TestWithParam<InstalledCase> {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const InstalledFile& file : GetParam().files) {
      const std::filesystem::path path = folder_ / file.path;
      std::filesystem::create_directories(path.parent_path());
      if (file.path.ends_with('/')) continue;
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.bytes.data()),
                                                  static_cast<std::streamsize>(file.bytes.size()));
    }
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A folder of its own for each case, as the cases run side by side.
  const std::filesystem::path folder_ = std::filesystem::path(testing::TempDir()) /
                                        ("tq-installed-" + std::string(GetParam().name) + "-" +
                                         std::to_string(std::random_device()()));
};

TEST_P(InstalledCatalog, IsTheLanguagesOwnFileWhenItReadsAsACatalog) {
  EXPECT_EQ(text::installed_catalog(folder_.string(), GetParam().language), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, InstalledCatalog,
    testing::Values(
        InstalledCase{"present", {{messages_of_de, german}}, "de", german},
        InstalledCase{"in_the_other_byte_order", {{"pt_BR/LC_MESSAGES/tallyquibble.mo", brazilian}}, "pt_BR", brazilian},
        InstalledCase{"absent", {{"fr/LC_MESSAGES/tallyquibble.mo", german}}, "de", std::nullopt},
        InstalledCase{"of_another_program", {{"de/LC_MESSAGES/other.mo", german}}, "de", std::nullopt},
        InstalledCase{"a_po_file_under_its_name",
                      {{messages_of_de, bytes_of("msgid \"The Monkey\"\nmsgstr \"Der Affe\"\n")}}, "de", std::nullopt},
        InstalledCase{"cut_short", {{messages_of_de, std::vector(german.begin(), german.begin() + 27)}}, "de",
                      std::nullopt},
        InstalledCase{"empty", {{messages_of_de, {}}}, "de", std::nullopt},
        InstalledCase{"a_folder_by_its_name", {{messages_of_de + "/", {}}}, "de", std::nullopt},
        InstalledCase{"the_regions_beside_the_languages",
                      {{"pt/LC_MESSAGES/tallyquibble.mo", portuguese}, {"pt_BR/LC_MESSAGES/tallyquibble.mo", brazilian}},
                      "pt_BR", brazilian},
        InstalledCase{"the_language_without_the_region",
                      {{"pt/LC_MESSAGES/tallyquibble.mo", portuguese}}, "pt_BR", std::nullopt},
        InstalledCase{"no_language_named", {{"LC_MESSAGES/tallyquibble.mo", german}}, "", std::nullopt}),
    [](const testing::TestParamInfo<InstalledCase>& info) { return std::string(info.param.name); });

// A language for as long as a test needs it, and English after.
struct InLanguage {
  InLanguage(std::string_view name, std::optional<std::vector<unsigned char>> installed) {
    text::use_language(name, text::as_utf8, std::move(installed));
  }
  ~InLanguage() { text::use_language(""); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

std::string_view built_in_german(std::string_view english) {
  for (const text::BuiltInCatalog& catalog : text::built_in_catalogs()) {
    if (catalog.name == "de") return text::Catalog(catalog.bytes).find(english).value_or("");
  }
  return "";
}

TEST(InstalledCatalogInUse, IsSpokenInPlaceOfTheBuiltInOneAndKeptAfterTheCallersCopyIsGone) {
  ASSERT_NE(built_in_german("The Monkey"), "") << "the built-in German catalog translates the name";
  ASSERT_NE(built_in_german("Invalid Number! Enter a valid number:"), "");
  const InLanguage german("de", compiled(messages, true));
  EXPECT_EQ(text::translated("The Monkey"), "Der Affe");
  EXPECT_EQ(text::translated_in("side keys", "eo"), "gu");
  // As gettext has it: what the installed catalog lacks is in English,
  // whatever the built-in one says.
  EXPECT_EQ(text::translated("Invalid Number! Enter a valid number:"), "Invalid Number! Enter a valid number:");
}

TEST(InstalledCatalogInUse, IsNoneAndTheBuiltInOneSpeaksWhenTheSystemHasNone) {
  const InLanguage german("de", std::nullopt);
  EXPECT_EQ(text::translated("The Monkey"), built_in_german("The Monkey"));
  EXPECT_NE(text::translated("The Monkey"), "The Monkey");
}

// Each after German with an installed catalog, as the language in use is
// all that was asked last.
TEST(InstalledCatalogInUse, LeavesEnglishAndALanguageWithoutABuiltInCatalogInEnglish) {
  for (const std::string_view name : {"", "en", "sv"}) {
    text::use_language("de", text::as_utf8, compiled(messages, false));
    ASSERT_EQ(text::translated("The Monkey"), "Der Affe");
    const InLanguage language(name, compiled(messages, false));
    EXPECT_EQ(text::translated("The Monkey"), "The Monkey") << name;
    EXPECT_EQ(text::translated_in("side keys", "eo"), "eo") << name;
    EXPECT_EQ(text::say("{0} is the winner!", "Mara"), "Mara is the winner!") << name;
  }
}

}  // namespace
