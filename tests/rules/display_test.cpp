// Every number on the screen goes through format_number: general notation,
// six significant digits, whatever state std::cout has been left in.

#include "rules/arithmetic.hpp"
#include "rules/display.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <locale>
#include <ostream>
#include <string>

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
                    DisplayCase{123456.7, "123457"}),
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
