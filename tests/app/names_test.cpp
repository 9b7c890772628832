#include "app/names.hpp"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* line;
  const char* kept;
};

class KeepName : public testing::TestWithParam<NameCase> {};

TEST_P(KeepName, KeepsAtMostNineteenWholeCharactersAndNoControls) {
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
        NameCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        NameCase{"M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M.", "M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M"},
        // Bytes that are not well-formed UTF-8 count one each.
        NameCase{"ABCDEFGHIJKLMNOPQ\xc3\xc3\xc3", "ABCDEFGHIJKLMNOPQ\xc3\xc3"},
        NameCase{"\xe6\xb1", "\xe6\xb1"},
        // Overlong forms and surrogates are not well-formed either.
        NameCase{"\xc0\xaf", "\xc0\xaf"},
        NameCase{"\xed\xa0\xbd", "\xed\xa0\xbd"},
        // C0 controls and DEL are dropped wherever they stand: the CR of a
        // CR LF line, a typed escape sequence, tabs and the like.
        NameCase{"Ann\r", "Ann"},
        NameCase{"\x1b[2JAnn", "[2JAnn"},
        NameCase{"\tA\x01n\x1fn\x7f", "Ann"},
        NameCase{"\x1b\r\x7f", ""},
        // C1 controls (U+0080-U+009F) too; U+00A0, the next one, is no control.
        NameCase{"\xc2\x9b" "2JAnn", "2JAnn"},
        NameCase{"\xc2\x80" "A\xc2\x9f" "B\xc2\xa0" "C", "AB\xc2\xa0" "C"},
        // So is a stray byte of the C1 range, which a terminal not in UTF-8
        // mode would take for one; a well-formed character keeps its own.
        NameCase{"\x9b" "2JAnn", "2JAnn"},
        NameCase{"\xe6\x9d", "\xe6"},
        NameCase{"\xe0\x9b\x80", "\xe0"},
        NameCase{"\xe6\x9d\xb1\xf0\x9f\x90\x92", "\xe6\x9d\xb1\xf0\x9f\x90\x92"},
        // Dropped characters do not count toward the 19.
        NameCase{"\x1b\x1b\x1b\x1b\x1b" "ABCDEFGHIJ\x1b[KLMNOPQRSTUV", "ABCDEFGHIJ[KLMNOPQR"},
        NameCase{"ABCDEFGHIJKLMNOPQR\r\xc2\x85S\r\n", "ABCDEFGHIJKLMNOPQRS"}));

}  // namespace
