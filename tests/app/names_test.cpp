// The name rule, a table of lines in each encoding a platform reads: what is
// kept, what is dropped, where 19 characters end, and that no character is
// ever cut in two.

#include "app/names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using input::TextEncoding;

struct NameCase {
  const char* label;
  TextEncoding encoding;
  std::string line;
  std::string kept;
};

void PrintTo(const NameCase& name_case, std::ostream* out) { *out << name_case.label; }

class KeepName : public testing::TestWithParam<NameCase> {};

TEST_P(KeepName, KeepsAtMostNineteenWholeCharactersAndNoControls) {
  EXPECT_EQ(keep_name(GetParam().line, GetParam().encoding), GetParam().kept);
}

std::string label_of(const testing::TestParamInfo<NameCase>& info) { return info.param.label; }

constexpr TextEncoding utf8 = TextEncoding::utf8;

INSTANTIATE_TEST_SUITE_P(
    Utf8, KeepName,
    testing::Values(
        NameCase{"empty", utf8, "", ""},
        NameCase{"short", utf8, "Ann", "Ann"},
        NameCase{"spaces_kept", utf8, "  Mary Ann  ", "  Mary Ann  "},
        NameCase{"exactly_nineteen", utf8, "ExactlyNineteenChar", "ExactlyNineteenChar"},
        NameCase{"twenty", utf8, "TwentyCharactersLong", "TwentyCharactersLon"},
        NameCase{"far_too_long", utf8, "Bartholomew Fitzgerald the Third", "Bartholomew Fitzger"},
        // Two-, three- and four-byte characters count as one each.
        NameCase{"two_byte_letters_count_one", utf8, "\xc3\x89milie-Fran\xc3\xa7oise de Montmorency",
                 "\xc3\x89milie-Fran\xc3\xa7oise de"},
        NameCase{"three_byte_characters", utf8, "\xe6\x9d\xb1\xe4\xba\xac", "\xe6\x9d\xb1\xe4\xba\xac"},
        NameCase{"four_byte_character_last", utf8, "ABCDEFGHIJKLMNOPQR\xf0\x9f\x90\x92\xf0\x9f\x90\x92",
                 "ABCDEFGHIJKLMNOPQR\xf0\x9f\x90\x92"},
        // A multi-byte character is kept whole or not at all.
        NameCase{"twentieth_character_not_cut", utf8, "ABCDEFGHIJKLMNOPQRS\xc3\xa9", "ABCDEFGHIJKLMNOPQRS"},
        NameCase{"ten_two_byte_letters", utf8,
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        NameCase{"letters_and_an_emoji", utf8, "M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M.",
                 "M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M"},
        // Bytes that are not well-formed UTF-8 are no text: each is dropped.
        NameCase{"lone_lead_bytes_dropped", utf8, "ABCDEFGHIJKLMNOPQ\xc3\xc3\xc3RST", "ABCDEFGHIJKLMNOPQRS"},
        NameCase{"cut_off_three_byte_form", utf8, "A\xe6\xb1" "B", "AB"},
        // Overlong forms and surrogates are not well-formed either.
        NameCase{"overlong_form", utf8, "A\xc0\xaf" "B", "AB"},
        NameCase{"surrogate", utf8, "A\xed\xa0\xbd" "B", "AB"},
        // A byte a single-byte encoding would show as a letter is no letter
        // in UTF-8, from 0xA0 up as below it.
        NameCase{"latin1_letter_dropped", utf8, "J\xfcrgen \xa0\xff", "Jrgen "},
        NameCase{"whole_character_after_a_stray_byte_kept", utf8, "\xa9\xc3\xa9\xbf", "\xc3\xa9"},
        NameCase{"dropped_lone_bytes_do_not_count", utf8, "ABCDEFGHIJKLMNOPQR\xe9\xe6\x95\xf0\x9f\x90ST",
                 "ABCDEFGHIJKLMNOPQRS"},
        // C0 controls and DEL are dropped wherever they stand: the CR of a
        // CR LF line, a typed escape sequence, tabs and the like.
        NameCase{"carriage_return", utf8, "Ann\r", "Ann"},
        NameCase{"escape_sequence", utf8, "\x1b[2JAnn", "[2JAnn"},
        NameCase{"tab_controls_and_delete", utf8, "\tA\x01n\x1fn\x7f", "Ann"},
        NameCase{"only_controls", utf8, "\x1b\r\x7f", ""},
        // C1 controls (U+0080-U+009F) too; U+00A0, the next one, is no control.
        NameCase{"c1_csi", utf8, "\xc2\x9b" "2JAnn", "2JAnn"},
        NameCase{"c1_range_ends", utf8, "\xc2\x80" "A\xc2\x9f" "B\xc2\xa0" "C", "AB\xc2\xa0" "C"},
        // So is a stray byte of the C1 range, which a terminal not in UTF-8
        // mode would take for one; a well-formed character keeps its own.
        NameCase{"stray_c1_byte", utf8, "\x9b" "2JAnn", "2JAnn"},
        NameCase{"cut_off_character_loses_its_c1_tail", utf8, "\xe6\x9d" "A", "A"},
        NameCase{"overlong_lead_keeps_no_c1_byte", utf8, "\xe0\x9b\x80" "A", "A"},
        NameCase{"over_range_four_byte_form_lets_no_csi_through", utf8, "\xf4\x9b\x80\x80" "A", "A"},
        NameCase{"cut_off_character_swallows_no_escape", utf8, "Ann\xe6\x9d\x1b[2J", "Ann[2J"},
        NameCase{"whole_characters_keep_their_c1_range_bytes", utf8, "\xe6\x9d\xb1\xf0\x9f\x90\x92",
                 "\xe6\x9d\xb1\xf0\x9f\x90\x92"},
        // Dropped characters do not count toward the 19.
        NameCase{"dropped_do_not_count", utf8, "\x1b\x1b\x1b\x1b\x1b" "ABCDEFGHIJ\x1b[KLMNOPQRSTUV",
                 "ABCDEFGHIJ[KLMNOPQR"},
        NameCase{"dropped_c1_does_not_count", utf8, "ABCDEFGHIJKLMNOPQR\r\xc2\x85S\r\n", "ABCDEFGHIJKLMNOPQRS"}),
    label_of);

constexpr TextEncoding single_byte = TextEncoding::single_byte;

// Code pages 437 and 850: ü 0x81, é 0x82, ä 0x84, ç 0x87, Ä 0x8E, Ö 0x99,
// Ü 0x9A are letters, one byte each.
INSTANTIATE_TEST_SUITE_P(
    SingleByteCodePage, KeepName,
    testing::Values(
        NameCase{"accented_letters_kept", single_byte, "J\x81rgen Jos\x82", "J\x81rgen Jos\x82"},
        NameCase{"upper_half_kept", single_byte, "\x80\x84\x87\x8e\x99\x9a\x9b\x9f\xa0\xe0\xff",
                 "\x80\x84\x87\x8e\x99\x9a\x9b\x9f\xa0\xe0\xff"},
        NameCase{"c0_and_delete_dropped", single_byte, "\x1b[2JJ\x81rgen\r\t\x7f", "[2JJ\x81rgen"},
        NameCase{"nineteen_bytes", single_byte, "\x81\x82\x84\x87\x8e\x99\x9a\x81\x82\x84\x87\x8e\x99\x9a"
                                                "\x81\x82\x84\x87\x8e\x99\x9a",
                 "\x81\x82\x84\x87\x8e\x99\x9a\x81\x82\x84\x87\x8e\x99\x9a\x81\x82\x84\x87\x8e"},
        // What UTF-8 would take for a two-byte character is two here.
        NameCase{"no_utf8_pairs", single_byte, "ABCDEFGHIJKLMNOPQR\xc3\xa9", "ABCDEFGHIJKLMNOPQR\xc3"},
        NameCase{"dropped_do_not_count", single_byte, "\x1b\x1b" "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRS"}),
    label_of);

constexpr TextEncoding shift_jis = TextEncoding::shift_jis;

// Code page 932: 東京 is 93 8C 8B 9E; a lead byte is 0x81-0x9F or 0xE0-0xFC,
// and the byte after it belongs to it. Half-width katakana (0xA1-0xDF) are
// one byte.
INSTANTIATE_TEST_SUITE_P(
    ShiftJis, KeepName,
    testing::Values(
        NameCase{"pairs_kept", shift_jis, "\x93\x8c\x8b\x9e", "\x93\x8c\x8b\x9e"},
        NameCase{"pair_counts_one", shift_jis, "ABCDEFGHIJKLMNOPQR\x93\x8c\x8b\x9e", "ABCDEFGHIJKLMNOPQR\x93\x8c"},
        NameCase{"trail_byte_in_ascii_range_stays_with_its_lead", shift_jis, "\x83\x5c\x83\x41", "\x83\x5c\x83\x41"},
        NameCase{"half_width_katakana_one_byte", shift_jis, "\xb1\xdd", "\xb1\xdd"},
        NameCase{"half_width_katakana_counts_one_each", shift_jis, "ABCDEFGHIJKLMNOPQR\xb1\xdd",
                 "ABCDEFGHIJKLMNOPQR\xb1"},
        NameCase{"half_width_katakana_at_the_end_kept", shift_jis, "Ann\xb1", "Ann\xb1"},
        NameCase{"lead_without_trail_at_the_end_dropped", shift_jis, "Ann\x93", "Ann"},
        NameCase{"lead_before_a_control_dropped", shift_jis, "Ann\x93\x1b[2J", "Ann[2J"},
        NameCase{"lead_before_a_space_dropped", shift_jis, "\x93 Ann", " Ann"},
        NameCase{"c0_and_delete_dropped", shift_jis, "\r\x93\x8c\x7f", "\x93\x8c"},
        // The IBM extension kanji lead with 0xF0-0xFC: 﨑 (FA B1), common in
        // surnames, is one character, and so are pairs at both ends of the range.
        NameCase{"ibm_extension_kanji_counts_one", shift_jis, "ABCDEFGHIJKLMNOPQR\xfa\xb1",
                 "ABCDEFGHIJKLMNOPQR\xfa\xb1"},
        NameCase{"leads_0xf0_and_0xfc", shift_jis, "ABCDEFGHIJKLMNOPQ\xf0\x40\xfc\xfcX",
                 "ABCDEFGHIJKLMNOPQ\xf0\x40\xfc\xfc"},
        NameCase{"nineteen_pairs", shift_jis,
                 "\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c"
                 "\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c",
                 "\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c"
                 "\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c\x93\x8c"}),
    label_of);

// The other double-byte code pages lead with 0x81-0xFE, and each takes its
// own trail bytes.
INSTANTIATE_TEST_SUITE_P(
    OtherDoubleByteCodePages, KeepName,
    testing::Values(
        NameCase{"gbk_pair", TextEncoding::gbk, "\xb1\xb1\xbe\xa9", "\xb1\xb1\xbe\xa9"},
        NameCase{"gbk_lead_0xfe_leads", TextEncoding::gbk, "\xfe\x40", "\xfe\x40"},
        NameCase{"korean_pair", TextEncoding::korean, "\xbc\xad\xbf\xef", "\xbc\xad\xbf\xef"},
        NameCase{"korean_lead_before_a_digit_dropped", TextEncoding::korean, "\xbc" "1", "1"},
        // Extended Hangul syllables (똠 is 8C 63) take trail bytes among the
        // ASCII letters: 0x41-0x5A and 0x61-0x7A.
        NameCase{"korean_extended_hangul_lower_trails", TextEncoding::korean, "\x8c\x63\x81\x61\x81\x7a",
                 "\x8c\x63\x81\x61\x81\x7a"},
        NameCase{"korean_extended_hangul_upper_trails", TextEncoding::korean, "\x8c\x41\x81\x5a",
                 "\x8c\x41\x81\x5a"},
        NameCase{"big5_pair", TextEncoding::big5, "\xa5\x78\xa5\x5f", "\xa5\x78\xa5\x5f"},
        NameCase{"big5_lead_before_0x80_dropped", TextEncoding::big5, "\xa5\x80" "A", "\x80" "A"},
        // Delete, just past the trail bytes in the ASCII range, is no trail.
        NameCase{"big5_lead_before_delete_dropped", TextEncoding::big5, "Ann\xa5\x7f", "Ann"},
        NameCase{"gbk_lead_before_delete_dropped", TextEncoding::gbk, "Ann\xb1\x7f", "Ann"},
        NameCase{"korean_lead_before_delete_dropped", TextEncoding::korean, "Ann\xbc\x7f", "Ann"},
        NameCase{"shift_jis_lead_before_delete_dropped", TextEncoding::shift_jis, "Ann\x93\x7f", "Ann"}),
    label_of);

// Each double-byte code page's lead and trail ranges, at both ends of every
// range and just outside it. A lead with nothing after it is dropped; a byte
// outside the leads stands alone. A trail makes one character with its lead,
// so 18 letters and the pair are 19 characters; a byte that is no trail
// leaves the lead alone, dropped, and the byte is read as if the lead were
// not there.
struct DoubleByteRanges {
  const char* label;
  TextEncoding encoding;
  std::string leads;
  std::string not_leads;
  std::string trails;
  std::string not_trails;
};

void PrintTo(const DoubleByteRanges& ranges, std::ostream* out) { *out << ranges.label; }

class DoubleByteRange : public testing::TestWithParam<DoubleByteRanges> {};

TEST_P(DoubleByteRange, LeadsAndTrailsEndWhereTheCodePageSays) {
  const DoubleByteRanges& ranges = GetParam();
  for (const char lead : ranges.leads) {
    EXPECT_EQ(keep_name(std::string("Ann") + lead, ranges.encoding), "Ann") << "lead " << +static_cast<unsigned char>(lead);
  }
  for (const char byte : ranges.not_leads) {
    EXPECT_EQ(keep_name(std::string("Ann") + byte, ranges.encoding), std::string("Ann") + byte)
        << "not a lead " << +static_cast<unsigned char>(byte);
  }
  const std::string letters = "ABCDEFGHIJKLMNOPQR";
  for (const char lead : ranges.leads) {
    for (const char trail : ranges.trails) {
      const std::string pair = std::string(1, lead) + trail;
      EXPECT_EQ(keep_name(letters + pair + "Z", ranges.encoding), letters + pair)
          << "lead " << +static_cast<unsigned char>(lead) << ", trail " << +static_cast<unsigned char>(trail);
    }
    for (const char byte : ranges.not_trails) {
      EXPECT_EQ(keep_name(std::string("Ann") + lead + byte, ranges.encoding),
                keep_name(std::string("Ann") + byte, ranges.encoding))
          << "lead " << +static_cast<unsigned char>(lead) << ", not a trail " << +static_cast<unsigned char>(byte);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodePage, DoubleByteRange,
    testing::Values(DoubleByteRanges{"shift_jis_932", TextEncoding::shift_jis, "\x81\x9f\xe0\xfc", "\x80\xa0\xdf\xfd",
                                     "\x40\x7e\x80\xfc", "\x3f\x7f\xfd"},
                    DoubleByteRanges{"gbk_936", TextEncoding::gbk, "\x81\xfe", "\x80\xff", "\x40\x7e\x80\xfe",
                                     "\x3f\x7f\xff"},
                    DoubleByteRanges{"korean_949", TextEncoding::korean, "\x81\xfe", "\x80\xff",
                                     "\x41\x5a\x61\x7a\x81\xfe", "\x40\x5b\x60\x7b\x80\xff"},
                    DoubleByteRanges{"big5_950", TextEncoding::big5, "\x81\xfe", "\x80\xff", "\x40\x7e\xa1\xfe",
                                     "\x3f\x7f\xa0\xff"}),
    [](const testing::TestParamInfo<DoubleByteRanges>& info) { return std::string(info.param.label); });

struct CodePageCase {
  const char* label;
  unsigned code_page;
  TextEncoding encoding;
};

void PrintTo(const CodePageCase& code_page_case, std::ostream* out) { *out << code_page_case.label; }

class CodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePage, ReadsInItsOwnEncoding) {
  EXPECT_EQ(input::encoding_of_code_page(GetParam().code_page), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Console, CodePage,
    testing::Values(CodePageCase{"utf8_65001", 65001, TextEncoding::utf8},
                    CodePageCase{"oem_us_437", 437, TextEncoding::single_byte},
                    CodePageCase{"oem_western_850", 850, TextEncoding::single_byte},
                    CodePageCase{"ansi_western_1252", 1252, TextEncoding::single_byte},
                    CodePageCase{"japanese_932", 932, TextEncoding::shift_jis},
                    CodePageCase{"simplified_chinese_936", 936, TextEncoding::gbk},
                    CodePageCase{"korean_949", 949, TextEncoding::korean},
                    CodePageCase{"traditional_chinese_950", 950, TextEncoding::big5}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.label); });

struct CodesetCase {
  const char* label;
  const char* codeset;
  TextEncoding encoding;
};

void PrintTo(const CodesetCase& codeset_case, std::ostream* out) { *out << codeset_case.label; }

class Codeset : public testing::TestWithParam<CodesetCase> {};

TEST_P(Codeset, ReadsATerminalInItsOwnEncoding) {
  EXPECT_EQ(input::encoding_of_codeset(GetParam().codeset), GetParam().encoding);
}

// The names glibc, macOS and the BSDs give.
INSTANTIATE_TEST_SUITE_P(
    Terminal, Codeset,
    testing::Values(CodesetCase{"utf8", "UTF-8", TextEncoding::utf8},
                    CodesetCase{"ascii_of_the_c_locale", "ANSI_X3.4-1968", TextEncoding::utf8},
                    CodesetCase{"ascii_on_macos", "US-ASCII", TextEncoding::utf8},
                    CodesetCase{"none_named", "", TextEncoding::utf8},
                    CodesetCase{"latin1_glibc", "ISO-8859-1", TextEncoding::single_byte},
                    CodesetCase{"latin9_glibc", "ISO-8859-15", TextEncoding::single_byte},
                    CodesetCase{"latin1_macos", "ISO8859-1", TextEncoding::single_byte},
                    CodesetCase{"cyrillic_koi8_r", "KOI8-R", TextEncoding::single_byte},
                    CodesetCase{"cyrillic_cp1251", "CP1251", TextEncoding::single_byte},
                    CodesetCase{"cyrillic_koi8_u", "KOI8-U", TextEncoding::single_byte},
                    CodesetCase{"hebrew_cp1255", "CP1255", TextEncoding::single_byte},
                    CodesetCase{"thai_tis_620", "TIS-620", TextEncoding::single_byte},
                    CodesetCase{"georgian", "GEORGIAN-PS", TextEncoding::single_byte},
                    CodesetCase{"armenian", "ARMSCII-8", TextEncoding::single_byte},
                    CodesetCase{"kazakh_pt154", "PT154", TextEncoding::single_byte},
                    CodesetCase{"kazakh_rk1048", "RK1048", TextEncoding::single_byte},
                    CodesetCase{"a_longer_name_is_another_set", "TIS-620-X", TextEncoding::utf8},
                    CodesetCase{"a_shorter_name_is_another_set", "TIS-62", TextEncoding::utf8},
                    CodesetCase{"the_family_alone_is_no_set", "ISO-8859-", TextEncoding::utf8},
                    CodesetCase{"the_macos_family_alone_is_no_set", "ISO8859-", TextEncoding::utf8},
                    CodesetCase{"another_family_than_koi8", "KOI-8", TextEncoding::utf8},
                    CodesetCase{"japanese_euc_jp", "EUC-JP", TextEncoding::utf8},
                    CodesetCase{"chinese_gb18030", "GB18030", TextEncoding::utf8},
                    CodesetCase{"chinese_big5", "BIG5", TextEncoding::utf8}),
    [](const testing::TestParamInfo<CodesetCase>& info) { return std::string(info.param.label); });

}  // namespace
