#include "app/names.hpp"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* line;
  const char* kept;
};

class KeepName : public testing::TestWithParam<NameCase> {};

TEST_P(KeepName, KeepsAtMostNineteenWholeCharacters) {
  EXPECT_EQ(keep_name(GetParam().line), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KeepName,
    testing::Values(
        NameCase{"", ""},
        NameCase{"Ann", "Ann"},
        NameCase{"  Mary Ann  ", "  Mary Ann  "},
        NameCase{"ExactlyNineteenChar", "ExactlyNineteenChar"},
        NameCase{"TwentyCharactersLong", "TwentyCharactersLon"},
        NameCase{"Bartholomew Fitzgerald the Third", "Bartholomew Fitzger"},
        // Two-, three- and four-byte characters count as one each.
        NameCase{"\xc3\x89milie-Fran\xc3\xa7oise de Montmorency", "\xc3\x89milie-Fran\xc3\xa7oise de"},
        NameCase{"\xe6\x9d\xb1\xe4\xba\xac", "\xe6\x9d\xb1\xe4\xba\xac"},
        NameCase{"ABCDEFGHIJKLMNOPQR\xf0\x9f\x90\x92\xf0\x9f\x90\x92", "ABCDEFGHIJKLMNOPQR\xf0\x9f\x90\x92"},
        // A multi-byte character is kept whole or not at all.
        NameCase{"ABCDEFGHIJKLMNOPQRS\xc3\xa9", "ABCDEFGHIJKLMNOPQRS"},
        // Bytes that are not well-formed UTF-8 count one each.
        NameCase{"ABCDEFGHIJKLMNOPQ\xc3\xc3\xc3", "ABCDEFGHIJKLMNOPQ\xc3\xc3"},
        NameCase{"\xe6\x9d", "\xe6\x9d"}));

}  // namespace
