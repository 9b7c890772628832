// Every number on the screen goes through format_number: general notation,
// six significant digits, whatever state std::cout has been left in; the
// very bytes a fresh standard stream writes, over every kind of double, on
// every platform (the game's own writing of printf's %g).

#include "rules/arithmetic.hpp"
#include "rules/display.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DisplayCase {
  double number;
  const char* shown;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) {
  return out << std::setprecision(17) << c.number << " -> " << c.shown;
}

class DisplayTable : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTable, WritesDefaultStreamFormat) {
  EXPECT_EQ(format_number(GetParam().number), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayTable,
    testing::Values(DisplayCase{21, "21"}, DisplayCase{2.3, "2.3"}, DisplayCase{-0.7, "-0.7"},
                    DisplayCase{0, "0"}, DisplayCase{2.345678, "2.34568"},
                    // an exact tie at the seventh digit goes to the even digit
                    DisplayCase{0.001953125, "0.00195312"}, DisplayCase{1e6, "1e+06"},
                    DisplayCase{0.0001, "0.0001"}, DisplayCase{0.00001, "1e-05"},
                    DisplayCase{544320, "544320"}, DisplayCase{-544320, "-544320"},
                    // six digits before the point leave no room for the tenths
                    DisplayCase{123456.7, "123457"},
                    // a five after the sixth digit and more after it is past
                    // the half, even when only one digit more says so
                    DisplayCase{12345651, "1.23457e+07"}, DisplayCase{12345650, "1.23456e+07"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return case_names::spelt(info.param.shown); });

TEST(Display, ValueJustBelowATenthShowsTheTenth) {
  const double left = moved_number(2.3, '-', 1);
  ASSERT_NE(left, 1.3);  // the stored double is just below 1.3
  EXPECT_LT(left, 1.3);
  EXPECT_EQ(format_number(left), "1.3");
}

// Restores std::cout's format and the global locale however a test ends.
class DisturbedStreams : public testing::Test {
 protected:
  void TearDown() override {
    std::cout.flags(flags_);
    std::cout.precision(precision_);
    std::cout.fill(fill_);
    std::locale::global(global_);
  }

 private:
  std::ios_base::fmtflags flags_ = std::cout.flags();
  std::streamsize precision_ = std::cout.precision();
  char fill_ = std::cout.fill();
  std::locale global_ = std::locale();
};

TEST_F(DisturbedStreams, CoutFormatDoesNotLeakIn) {
  std::cout << std::fixed << std::showpos << std::showpoint << std::uppercase << std::setprecision(2)
            << std::setfill('#') << std::left;
  EXPECT_EQ(format_number(2.345678), "2.34568");
  EXPECT_EQ(format_number(21), "21");
  EXPECT_EQ(format_number(0.00001), "1e-05");
  std::cout << std::scientific;
  EXPECT_EQ(format_number(-0.7), "-0.7");
}

// A locale with a decimal comma and thousands grouping, as a library or a
// later change might install globally.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(DisturbedStreams, GlobalLocaleDoesNotLeakIn) {
  std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  EXPECT_EQ(format_number(544320), "544320");
  EXPECT_EQ(format_number(-2.3), "-2.3");
}

// The format as the standard stream writes it: a fresh stream in the classic
// locale, which is what format_number promises to match byte for byte.
// A NaN's sign is the one thing C leaves each library to choose (the
// Windows runtime's stream leaves it out); the game writes it as the GNU C
// library does, the same on every platform.
std::string stream_format(double number) {
  if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << number;
  return text.str();
}

// Every whole number and every ninth a game can reach, and far beyond.
std::vector<double> quotients() {
  std::vector<double> values;
  for (int numerator = -6000; numerator <= 6000; ++numerator) {
    for (int denominator = 1; denominator <= 9; ++denominator) {
      values.push_back(double(numerator) / denominator);
    }
  }
  for (double whole = 1; whole < 1e12; whole = whole * 7 + 3) {
    values.push_back(whole);
    values.push_back(-whole);
  }
  return values;
}

// Where the notation switches and where rounding carries into a new digit:
// each power of ten from the smallest to the largest, its neighbours, and
// the numbers just either side of 9.999995 times it.
std::vector<double> decade_edges() {
  std::vector<double> values;
  for (int exponent = -320; exponent <= 308; ++exponent) {
    for (const double mantissa : {1.0, 9.999995, 9.9999949, 5.0, 1.000005, 1.0000049}) {
      const double edge = mantissa * std::pow(10.0, exponent);
      values.push_back(edge);
      values.push_back(std::nextafter(edge, 0.0));
      values.push_back(std::nextafter(edge, std::numeric_limits<double>::infinity()));
      values.push_back(-edge);
    }
  }
  return values;
}

// Exact binary ties at the seventh significant digit, which go to the even
// digit: odd multiples of a small power of two.
std::vector<double> ties() {
  std::vector<double> values;
  for (int power = 1; power <= 40; ++power) {
    for (int odd = 1; odd < 4000; odd += 2) values.push_back(std::ldexp(double(odd), -power));
  }
  return values;
}

// Any double at all, NaNs with any payload among them.
std::vector<double> random_bits() {
  std::mt19937_64 bits(20040301);
  std::vector<double> values;
  for (int count = 0; count < 200000; ++count) {
    values.push_back(std::bit_cast<double>(std::uint64_t{bits()}));
  }
  return values;
}

std::vector<double> special_values() {
  using limits = std::numeric_limits<double>;
  return {0.0,
          -0.0,
          limits::infinity(),
          -limits::infinity(),
          limits::quiet_NaN(),
          -limits::quiet_NaN(),
          limits::denorm_min(),
          -limits::denorm_min(),
          limits::min(),
          limits::max(),
          limits::lowest(),
          limits::epsilon()};
}

struct FormatFamily {
  const char* name;
  std::vector<double> (*values)();
};

void PrintTo(const FormatFamily& family, std::ostream* out) { *out << family.name; }

class MatchesTheStream : public testing::TestWithParam<FormatFamily> {};

TEST_P(MatchesTheStream, ForEveryValueOfTheFamily) {
  int mismatches = 0;
  for (const double number : GetParam().values()) {
    const std::string expected = stream_format(number);
    if (format_number(number) == expected) continue;
    char bits[64];
    std::snprintf(bits, sizeof bits, "%a", number);
    if (++mismatches <= 5) {
      ADD_FAILURE() << bits << ": " << format_number(number) << " instead of " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, MatchesTheStream,
                         testing::Values(FormatFamily{"quotients", quotients},
                                         FormatFamily{"decade_edges", decade_edges},
                                         FormatFamily{"ties", ties},
                                         FormatFamily{"random_bits", random_bits},
                                         FormatFamily{"special_values", special_values}),
                         [](const testing::TestParamInfo<FormatFamily>& info) {
                           return std::string(info.param.name);
                         });

struct EquationCase {
  double before;
  char move_operator;
  int digit;
  double after;
  const char* written;
};

void PrintTo(const EquationCase& move, std::ostream* out) { *out << move.written; }

class Equation : public testing::TestWithParam<EquationCase> {};

TEST_P(Equation, WritesBothNumbersInTheGameFormat) {
  const EquationCase& move = GetParam();
  EXPECT_EQ(format_equation(move.before, move.move_operator, move.digit, move.after), move.written);
}

INSTANTIATE_TEST_SUITE_P(Moves, Equation,
                         testing::Values(EquationCase{7, '*', 3, 21, "7 * 3 = 21"},
                                         EquationCase{7.5, '+', 9, 16.5, "7.5 + 9 = 16.5"},
                                         EquationCase{0, '-', 1, -1, "0 - 1 = -1"},
                                         EquationCase{2.3 - 1, '/', 4, 0.3, "1.3 / 4 = 0.3"},
                                         EquationCase{60480, '*', 9, 544320, "60480 * 9 = 544320"}),
                         case_names::printed<EquationCase>);

}  // namespace
