/*
 * Checks how a player's language settings lead to one catalogue name, or to an empty name, which
 * stands for English. Each row of a table goes through chosen_catalog with a fixed list of names,
 * so neither the machine's settings nor the built-in catalogues affect the result. A separate test
 * checks the spelling step alone, catalog_name_of, which turns locale names and language tags into
 * the form the list uses.
 */
#include "text/language.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// In a wish the colon-separated language list comes first and the locale second.
struct ChoiceCase {
  const char* name;
  platform::LanguageWish wish;
  std::string catalog;
};

void PrintTo(const ChoiceCase& choice, std::ostream* out) { *out << choice.name; }

// English has no entry here, so a wish for it has to be recognised without finding a catalogue.
constexpr std::string_view catalogs[] = {"de", "es", "fr", "ja", "pt_BR", "ru"};

class CatalogChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(CatalogChoice, FollowsGettextsOrder) {
  EXPECT_EQ(text::chosen_catalog(GetParam().wish, catalogs), GetParam().catalog);
}

// A list with any entry shuts out the locale: "sv:nl" with de_DE gives English, while "::" has no
// entries and lets es_ES through. An entry is tried with its territory, then without: fr_CA finds
// fr. It is never widened to another territory, so "pt_PT:pt" finds nothing, but "pt_PT:pt_BR"
// reaches pt_BR.
INSTANTIATE_TEST_SUITE_P(
    Wishes, CatalogChoice,
    testing::Values(
        ChoiceCase{"nothing_is_english", {"", ""}, ""},
        ChoiceCase{"language_alone", {"de", ""}, "de"},
        ChoiceCase{"language_in_the_bare_c_locale", {"de", "C"}, "de"},
        ChoiceCase{"language_before_the_locale", {"ja", "fr_FR.UTF-8"}, "ja"},
        ChoiceCase{"locale_when_no_language", {"", "fr_FR.UTF-8"}, "fr"},
        ChoiceCase{"locale_when_the_list_is_only_colons", {"::", "es_ES.ISO-8859-1"}, "es"},
        ChoiceCase{"locale_with_a_modifier", {"", "de_DE@euro"}, "de"},
        ChoiceCase{"c_locale_is_english", {"", "C.UTF-8"}, ""},
        ChoiceCase{"posix_locale_is_english", {"", "POSIX"}, ""},
        ChoiceCase{"territory_falls_back_to_the_language", {"fr_CA", ""}, "fr"},
        ChoiceCase{"territory_of_its_own", {"pt_BR:pt", ""}, "pt_BR"},
        ChoiceCase{"no_portuguese_of_portugal", {"pt_PT:pt", ""}, ""},
        ChoiceCase{"portugal_then_brazil", {"pt_PT:pt_BR", ""}, "pt_BR"},
        ChoiceCase{"first_with_a_catalog", {"sv:nl_NL:ru_RU", ""}, "ru"},
        ChoiceCase{"english_asked_first", {"en_GB:de", ""}, ""},
        ChoiceCase{"english_asked_after", {"de:en", ""}, "de"},
        ChoiceCase{"a_list_without_a_catalog_is_english_not_the_locale", {"sv:nl", "de_DE.UTF-8"}, ""},
        ChoiceCase{"empty_entries_are_passed_over", {":ja:", ""}, "ja"},
        ChoiceCase{"windows_and_browser_tags", {"de-DE:en-US", ""}, "de"},
        ChoiceCase{"tags_in_any_case", {"PT-br", ""}, "pt_BR"},
        ChoiceCase{"codeset_and_modifier_dropped", {"ru_RU.KOI8-R@latin", ""}, "ru"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(CatalogName, IsTheLanguageInLowerCaseAndTheTerritoryInCapitals) {
  EXPECT_EQ(text::catalog_name_of("de_DE.ISO-8859-1@euro"), "de_DE");
  EXPECT_EQ(text::catalog_name_of("pt-br"), "pt_BR");
  EXPECT_EQ(text::catalog_name_of("JA"), "ja");
  // With no language before the codeset there is no name to give.
  EXPECT_EQ(text::catalog_name_of(".UTF-8"), "");
}

}  // namespace
