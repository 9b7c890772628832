// Which keys the game echoes where it writes the echo itself: printable
// ASCII, space and tilde included, and nothing that could move the cursor
// or garble the screen; and a key read hands over that echo and no other.

#include "input/key_echo.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct EchoCase {
  const char* label;
  int code;
  bool echoed;
};

void PrintTo(const EchoCase& echo_case, std::ostream* out) { *out << echo_case.label; }

class KeyEcho : public testing::TestWithParam<EchoCase> {};

TEST_P(KeyEcho, ShowsPrintableAsciiAlone) { EXPECT_EQ(input::echoes_key(GetParam().code), GetParam().echoed); }

// A key read gives the key, and hands the screen exactly the echo the rule
// allows: the key itself, once, or nothing at all.
TEST_P(KeyEcho, ReadKeyHandsOverItsEcho) {
  const int code = GetParam().code;
  std::string shown;
  int shows = 0;
  const int key = input::read_echoed_key([code] { return code; },
                                            [&](std::string_view echo) {
                                              shown += echo;
                                              ++shows;
                                            });
  EXPECT_EQ(key, code);
  EXPECT_EQ(shown, GetParam().echoed ? std::string(1, static_cast<char>(code)) : std::string());
  EXPECT_EQ(shows, GetParam().echoed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KeyEcho,
    testing::Values(EchoCase{"unit_separator", 0x1F, false}, EchoCase{"space", ' ', true},
                    EchoCase{"digit", '7', true}, EchoCase{"tilde", '~', true}, EchoCase{"delete", 0x7F, false},
                    EchoCase{"nul", 0, false}, EchoCase{"escape", 0x1B, false}, EchoCase{"carriage_return", '\r', false},
                    EchoCase{"c1_control", 0x9B, false}, EchoCase{"latin1_e_acute", 0xE9, false}),
    [](const testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.label); });

}  // namespace
