// The arithmetic of a move and the parity rule. Expected numbers are written
// as literals on purpose: a freshly rounded product or quotient must be the
// very double nearest to n / 10, which is what the literal denotes.

#include "rules/arithmetic.hpp"
#include "rules/display.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

struct ParityCase {
  double number;
  bool even;
};

std::ostream& operator<<(std::ostream& out, const ParityCase& c) {
  return out << c.number << (c.even ? " even" : " odd");
}

class ParityTable : public testing::TestWithParam<ParityCase> {};

TEST_P(ParityTable, JudgesByTenthsDigitOrByIntegerPart) {
  EXPECT_EQ(is_even_value(GetParam().number), GetParam().even);
}

INSTANTIATE_TEST_SUITE_P(
    Positive, ParityTable,
    testing::Values(ParityCase{2.3, false}, ParityCase{7.4, true}, ParityCase{5, false},
                    ParityCase{6, true}, ParityCase{0, true}, ParityCase{12.5, false},
                    ParityCase{0.1, false},
                    // digits below the tenths do not count: judged by the integer part
                    ParityCase{3.04, false}, ParityCase{2.05, true}, ParityCase{0.05, true},
                    // six-digit integer part: the screen shows 123457, the tenths digit rules
                    ParityCase{123456.7, false}, ParityCase{544320, true}),
    case_names::printed<ParityCase>);

INSTANTIATE_TEST_SUITE_P(
    Negative, ParityTable,
    testing::Values(ParityCase{-2.3, false}, ParityCase{-7.4, true}, ParityCase{-5, false},
                    ParityCase{-6, true}, ParityCase{-0.1, false}, ParityCase{-3.04, false},
                    ParityCase{-544320, true}),
    case_names::printed<ParityCase>);

struct MoveCase {
  double current;
  char move_operator;
  int digit;
  double expected;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
  return out << c.current << ' ' << c.move_operator << ' ' << c.digit << " = " << c.expected;
}

class ProductsAndQuotients : public testing::TestWithParam<MoveCase> {};

// The game's path (apply_move) and the computer's look-ahead (moved_number)
// must agree on every case.
TEST_P(ProductsAndQuotients, AreBroughtToOneDecimalPlace) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(moved_number(c.current, c.move_operator, c.digit), c.expected);

  double current_number = c.current;
  apply_move(current_number, c.move_operator, c.digit);
  EXPECT_EQ(current_number, c.expected);
  EXPECT_FALSE(std::signbit(current_number) && current_number == 0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProductsAndQuotients,
    testing::Values(MoveCase{7, '*', 3, 21}, MoveCase{2.3, '*', 3, 6.9}, MoveCase{7, '/', 3, 2.3},
                    MoveCase{8, '/', 3, 2.7}, MoveCase{1, '/', 8, 0.1}, MoveCase{3, '/', 8, 0.4},
                    MoveCase{9, '/', 4, 2.3}, MoveCase{5, '/', 2, 2.5}, MoveCase{0.5, '/', 2, 0.3},
                    MoveCase{1.5, '/', 2, 0.8}, MoveCase{0.7, '/', 2, 0.3}, MoveCase{-7, '/', 3, -2.3},
                    MoveCase{-1, '/', 4, -0.3}, MoveCase{0, '*', 5, 0}, MoveCase{0, '/', 7, 0},
                    MoveCase{2.6, '/', 2, 1.3}),
    case_names::printed<MoveCase>);

struct RoundingCase {
  double number;
  double expected;
};

std::ostream& operator<<(std::ostream& out, const RoundingCase& c) {
  return out << c.number << " -> " << c.expected;
}

class RoundToTenth : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToTenth, FollowsTheStoredDouble) {
  EXPECT_EQ(round_to_tenth(GetParam().number), GetParam().expected);
}

// 0.35 + 0.05 is stored just below 0.4, so 0.35 goes down while 0.25 and
// 0.75 go up; the negative side mirrors it.
INSTANTIATE_TEST_SUITE_P(
    Halves, RoundToTenth,
    testing::Values(RoundingCase{0.25, 0.3}, RoundingCase{0.35, 0.3}, RoundingCase{0.75, 0.8},
                    RoundingCase{-0.25, -0.3}, RoundingCase{-0.35, -0.3}, RoundingCase{2.25, 2.3},
                    RoundingCase{2.34, 2.3}, RoundingCase{2.36, 2.4}, RoundingCase{-2.36, -2.4},
                    RoundingCase{0.04, 0}, RoundingCase{-0.04, 0}),
    case_names::printed<RoundingCase>);

TEST(RoundToTenthZero, GivesPositiveZero) {
  for (const double zero : {0.0, -0.0, 0.04, -0.04}) {
    SCOPED_TRACE(zero);
    const double rounded = round_to_tenth(zero);
    EXPECT_EQ(rounded, 0.0);
    EXPECT_FALSE(std::signbit(rounded));
    EXPECT_EQ(format_number(rounded), "0");
  }
}

TEST(SumsAndDifferences, AreNotRounded) {
  double current_number = 2.3;
  apply_move(current_number, '+', 4);
  EXPECT_EQ(current_number, 2.3 + 4.0);
  EXPECT_EQ(format_number(current_number), "6.3");
  EXPECT_FALSE(is_even_value(current_number));  // tenths digit 3

  // A fraction finer than tenths survives a sum untouched.
  EXPECT_EQ(moved_number(1.25, '+', 1), 2.25);
  EXPECT_EQ(moved_number(1.25, '-', 3), -1.75);
}

// Parity reads the stored double: a difference can leave a value just below
// the tenth it is displayed as, and the truncated ten-fold then decides.
struct TrapCase {
  double start;
  char first_operator;
  int first_digit;
  char second_operator;
  int second_digit;
  const char* shown;
  bool even;
};

std::ostream& operator<<(std::ostream& out, const TrapCase& c) {
  return out << c.start << ' ' << c.first_operator << ' ' << c.first_digit << ' '
             << c.second_operator << ' ' << c.second_digit;
}

class StoredValueParity : public testing::TestWithParam<TrapCase> {};

TEST_P(StoredValueParity, FollowsTheStoredDoubleNotTheDisplay) {
  const TrapCase& c = GetParam();
  double current_number = c.start;
  apply_move(current_number, c.first_operator, c.first_digit);
  apply_move(current_number, c.second_operator, c.second_digit);
  EXPECT_EQ(format_number(current_number), c.shown);
  EXPECT_EQ(is_even_value(current_number), c.even);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredValueParity,
    testing::Values(TrapCase{7, '/', 3, '-', 1, "1.3", true}, TrapCase{6, '/', 5, '-', 1, "0.2", false},
                    TrapCase{9, '/', 4, '-', 2, "0.3", true},
                    // a fresh quotient is exact to its tenth: 1.3 is odd
                    TrapCase{2.6, '/', 2, '+', 0, "1.3", false}),
    case_names::printed<TrapCase>);

TEST(ApplyMove, OtherOperatorsChangeNothing) {
  for (const char other : {'x', '%', '^', ',', ' ', '0', '\0', '\r', static_cast<char>(0xE0)}) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(other)));
    double current_number = 2.3;
    apply_move(current_number, other, 3);
    EXPECT_EQ(current_number, 2.3);
    EXPECT_EQ(moved_number(-7.4, other, 0), -7.4);
  }
}

struct Step {
  char move_operator;
  int digit;
};

double play(double start, const std::vector<Step>& steps) {
  double current_number = start;
  for (const Step& step : steps) apply_move(current_number, step.move_operator, step.digit);
  return current_number;
}

const std::vector<Step> all_products = {{'*', 3}, {'*', 4}, {'*', 5}, {'*', 6}, {'*', 7}, {'*', 8}, {'*', 9}};

// The extremes a game can reach stay exact whole numbers under six digits.
TEST(GameRange, LargestNumber) {
  std::vector<Step> steps = {{'+', 2}};
  steps.insert(steps.end(), all_products.begin(), all_products.end());
  const double largest = play(1, steps);
  EXPECT_EQ(largest, 544320.0);  // (1 + 2) * 3 * 4 * 5 * 6 * 7 * 8 * 9
  EXPECT_EQ(format_number(largest), "544320");
  EXPECT_TRUE(is_even_value(largest));
}

TEST(GameRange, SmallestNumber) {
  std::vector<Step> steps = {{'-', 1}, {'-', 2}};
  steps.insert(steps.end(), all_products.begin(), all_products.end());
  const double smallest = play(0, steps);
  EXPECT_EQ(smallest, -544320.0);
  EXPECT_EQ(format_number(smallest), "-544320");
  EXPECT_TRUE(is_even_value(smallest));
}

// Whole numbers of that size keep the parity of their integer part, on both
// sides of zero.
TEST(GameRange, OddWholeNumbersNearTheEdge) {
  EXPECT_FALSE(is_even_value(544319.0));
  EXPECT_FALSE(is_even_value(-544319.0));
  EXPECT_EQ(format_number(-544319.0), "-544319");
}

}  // namespace
