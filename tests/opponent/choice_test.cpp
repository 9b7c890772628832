// How the Monkey chooses its move, with the random draws written out.

#include "opponent/choice.hpp"
#include "rules/arithmetic.hpp"
#include "support/scripted_draws.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr char typed_operators[] = "+-*/";

struct Example {
  std::string name;
  int level;
  double current_number;
  NumberPool pool;
  bool player_one_even;
  std::vector<int> draws;  // raw values; the operator is value % 4, the digit value % 10
  char expected_operator;
  int expected_digit;
  double expected_number;
  int expected_candidates;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, ChoosesTheMoveAndNumber) {
  const Example& example = GetParam();
  ScriptedDraws draws{example.draws};
  const MonkeyChoice choice = choose_move(example.level, example.current_number, example.pool,
                                          example.player_one_even, draws.source());

  EXPECT_EQ(choice.move.operator_character, example.expected_operator);
  EXPECT_EQ(choice.move.operator_code,
            static_cast<int>(std::string(typed_operators).find(example.expected_operator)));
  EXPECT_EQ(choice.move.digit, example.expected_digit);
  EXPECT_EQ(moved_number(example.current_number, choice.move.operator_character, choice.move.digit),
            example.expected_number);
  EXPECT_EQ(choice.candidates, example.expected_candidates);
  EXPECT_EQ(draws.taken, example.draws.size()) << "every scripted draw is taken, no more";
}

// Player one plays even in examples 1 to 4, so the Monkey looks for odd.
const Example kExamples[] = {
    // 32766 % 4 == 2 (*), 24 % 10 == 4: *4 = 28 and /4 = 1.8 are even, +4 = 11 is odd.
    {"ex1_level2_success_in_first_pass", 2, 7, pool_without({7}), true, {32766, 24}, '+', 4, 11, 3},
    {"ex2_level2_fallback_last_tested", 2, 8, pool_of({2, 4, 6}), true, {0, 2}, '+', 4, 12, 8},
    {"ex2_level2_quotient_rounded", 2, 8, pool_of({2, 4, 6}), true, {0, 4}, '/', 6, 1.3, 8},
    {"ex2_level3_third_pass", 3, 8, pool_of({2, 4, 6}), true, {0, 2}, '/', 6, 1.3, 12},
    {"ex3_level2_fallback_untested", 2, 8, pool_of({2, 4, 5}), true, {2, 2}, '*', 5, 40, 8},
    {"ex4_level3_plus_one_against_itself", 3, 7, pool_without({7}), true, {3, 9}, '+', 1, 8, 0},
    {"ex4_level3_plus_zero", 3, 8, pool_without({1, 7}), true, {1, 5}, '+', 0, 8, 0},
    {"ex5_level2_nine_then_used_zero", 2, 0.5, pool_of({2, 9}), false, {0, 0}, '+', 9, 9.5, 8},
    // (2,0) and (3,0) break the zero rule, (0,7) is a used digit, (1,0) is legal.
    {"ex6_level1_only_zero_left", 1, 4.5, pool_of({0}), true, {6, 0, 3, 20, 0, 7, 1, 30}, '-', 0, 4.5, 0},
    // Left open by the rules: a level 2 fallback on 0 with a drawn * or / adds.
    // From 0.2 every result with 8 and 9 is even; the untested 0 follows 9.
    {"level2_fallback_zero_after_nine_times", 2, 0.2, pool_of({0, 8, 9}), true, {2, 8}, '+', 0, 0.2, 8},
    {"level2_fallback_zero_after_nine_minus", 2, 0.2, pool_of({0, 8, 9}), true, {1, 8}, '-', 0, 0.2, 8},
    // Only 0 is left and 1 is used: each pass skips /, tries + and -, skips *.
    {"level2_fallback_lone_zero_divide", 2, 4, pool_of({0}), true, {3, 7}, '+', 0, 4, 4},
};

INSTANTIATE_TEST_SUITE_P(Monkey, WorkedExample, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Example>& info) {
                           return info.param.name;
                         });

// ---------------------------------------------------------------------------
// The stated facts, over many random positions and draws.

// Draws from a seeded engine in rand()'s range and remembers what it gave.
struct RecordedDraws {
  std::mt19937& engine;
  std::vector<int> values;

  RandomSource source() {
    return [this] {
      values.push_back(std::uniform_int_distribution<int>(0, 32767)(engine));
      return values.back();
    };
  }
};

NumberPool random_pool(std::mt19937& engine) {
  NumberPool pool{};
  for (auto& entry : pool) entry = std::bernoulli_distribution(0.4)(engine) ? 1 : 0;
  if (std::count(pool.begin(), pool.end(), 1) == 0) {
    pool[std::uniform_int_distribution<std::size_t>(0, 9)(engine)] = 1;
  }
  return pool;
}

// Numbers as a game makes them: whole or with one decimal, either sign.
double random_number(std::mt19937& engine) {
  return std::uniform_int_distribution<int>(-3000, 30000)(engine) / 10.0;
}

bool is_legal(const MonkeyMove& move, const NumberPool& pool) {
  const bool by_zero =
      move.digit == 0 && (move.operator_character == '*' || move.operator_character == '/');
  return move.digit >= 0 && move.digit <= 9 && is_available(pool, move.digit) && !by_zero &&
         move.operator_code >= 0 && move.operator_code <= 3 &&
         move.operator_character == typed_operators[move.operator_code];
}

// The available digits in cycle order, starting at `start`.
std::vector<int> available_from(const NumberPool& pool, int start) {
  std::vector<int> digits;
  for (int step = 0; step < 10; ++step) {
    const int digit = (start + step) % 10;
    if (is_available(pool, digit)) digits.push_back(digit);
  }
  return digits;
}

struct ExpectedSearch {
  MonkeyMove move;
  bool found;
  int candidates;
  std::vector<int> pass_digits;
};

// The search as its consequences describe it: the first P available digits
// from the digit draw (repeating when fewer are left), on each the operators
// in cycle order from the operator draw, 0 never with * or /; the first
// result of the Monkey's side wins, else the fallback.
ExpectedSearch expected_search(int passes, int drawn_operator, int drawn_digit, double number,
                               const NumberPool& pool, bool player_one_even) {
  const std::vector<int> order = available_from(pool, drawn_digit);
  ExpectedSearch expected{{}, false, 0, {}};
  for (int pass = 0; pass < passes; ++pass) {
    const int digit = order[static_cast<std::size_t>(pass) % order.size()];
    expected.pass_digits.push_back(digit);
    for (int step = 0; step < 4; ++step) {
      const int code = (drawn_operator + step) % 4;
      if (digit == 0 && code >= 2) continue;
      ++expected.candidates;
      if (is_even_value(moved_number(number, typed_operators[code], digit)) != player_one_even) {
        expected.move = {code, typed_operators[code], digit};
        expected.found = true;
        return expected;
      }
    }
  }
  const int last = expected.pass_digits.back();
  const int digit = is_available(pool, (last + 1) % 10) ? (last + 1) % 10 : last;
  const int code = (digit == 0 && drawn_operator >= 2) ? 0 : drawn_operator;
  expected.move = {code, typed_operators[code], digit};
  return expected;
}

void expect_same_move(const MonkeyMove& actual, const MonkeyMove& expected) {
  EXPECT_EQ(actual.operator_code, expected.operator_code);
  EXPECT_EQ(actual.operator_character, expected.operator_character);
  EXPECT_EQ(actual.digit, expected.digit);
}

void check_search(const MonkeyChoice& choice, int passes, const std::vector<int>& draws,
                  double number, const NumberPool& pool, bool player_one_even) {
  ASSERT_TRUE(choice.searched);
  const ExpectedSearch expected =
      expected_search(passes, draws[0] % 4, draws[1] % 10, number, pool, player_one_even);
  expect_same_move(choice.move, expected.move);
  EXPECT_EQ(choice.found, expected.found);
  EXPECT_EQ(choice.candidates, expected.candidates);
  EXPECT_LE(choice.candidates, 4 * passes);
  const std::vector<int> pass_digits(choice.pass_digits.begin(),
                                      choice.pass_digits.begin() + choice.passes);
  EXPECT_EQ(pass_digits, expected.pass_digits);
  if (choice.found) {
    const double result = moved_number(number, choice.move.operator_character, choice.move.digit);
    EXPECT_NE(is_even_value(result), player_one_even) << "a success has the Monkey's parity";
  }
}

// Level 1 takes the first legal pair; every pair before it was not legal.
void check_blind(const MonkeyChoice& choice, const std::vector<int>& draws,
                 const NumberPool& pool) {
  EXPECT_FALSE(choice.searched);
  EXPECT_EQ(choice.candidates, 0);
  ASSERT_EQ(draws.size() % 2, 0u);
  for (std::size_t pair = 0; pair < draws.size(); pair += 2) {
    const int code = draws[pair] % 4;
    const MonkeyMove drawn{code, typed_operators[code], draws[pair + 1] % 10};
    const bool last = pair + 2 == draws.size();
    EXPECT_EQ(is_legal(drawn, pool), last) << "pair " << pair / 2;
    if (last) expect_same_move(choice.move, drawn);
  }
}

void check_barrel(const MonkeyChoice& choice, const std::vector<int>& draws, double number,
                  const NumberPool& pool, bool player_one_even) {
  EXPECT_EQ(draws.size(), 2u);
  if (pool[1] == 1 || pool[0] == 1) {
    EXPECT_FALSE(choice.searched);
    EXPECT_EQ(choice.candidates, 0);
    expect_same_move(choice.move, {0, '+', pool[1] == 1 ? 1 : 0});
  } else {
    check_search(choice, 5, draws, number, pool, player_one_even);
  }
}

TEST(MonkeyChoiceFacts, HoldOverRandomPositionsAndDraws) {
  std::mt19937 engine(20240611);
  for (int round = 0; round < 30000; ++round) {
    const int level = 1 + round % 3;
    const NumberPool pool = random_pool(engine);
    const double number = random_number(engine);
    const bool player_one_even = std::bernoulli_distribution(0.5)(engine);
    RecordedDraws draws{engine, {}};
    const NumberPool before = pool;
    const MonkeyChoice choice = choose_move(level, number, pool, player_one_even, draws.source());

    SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
    EXPECT_TRUE(is_legal(choice.move, pool));
    EXPECT_EQ(pool, before);
    EXPECT_EQ(choice.draws, static_cast<int>(draws.values.size()));
    if (level == 1) check_blind(choice, draws.values, pool);
    if (level == 2) {
      EXPECT_EQ(draws.values.size(), 2u);
      check_search(choice, 2, draws.values, number, pool, player_one_even);
    }
    if (level == 3) check_barrel(choice, draws.values, number, pool, player_one_even);
    if (testing::Test::HasFailure()) break;
  }
}

TEST(MonkeyChoiceFacts, WithOnlyZeroLeftEveryLevelAddsOrSubtractsZero) {
  std::mt19937 engine(7);
  const NumberPool pool = pool_of({0});
  for (int level = 1; level <= 3; ++level) {
    for (int round = 0; round < 300; ++round) {
      RecordedDraws draws{engine, {}};
      const MonkeyChoice choice =
          choose_move(level, random_number(engine), pool, round % 2 == 0, draws.source());
      ASSERT_EQ(choice.move.digit, 0) << "level " << level;
      ASSERT_TRUE(choice.move.operator_character == '+' || choice.move.operator_character == '-')
          << "level " << level << " played " << choice.move.operator_character;
    }
  }
}

// With one digit left every pass tests it again, and a failed search plays it.
TEST(MonkeyChoiceFacts, SingleAvailableDigitIsTestedInEveryPassAndPlayedOnFailure) {
  std::mt19937 engine(99);
  int fallbacks = 0;
  for (int round = 0; round < 4000; ++round) {
    const int level = 2 + round % 2;
    const int digit = std::uniform_int_distribution<int>(level == 3 ? 2 : 0, 9)(engine);
    RecordedDraws draws{engine, {}};
    const MonkeyChoice choice =
        choose_move(level, random_number(engine), pool_of({digit}), round % 4 < 2, draws.source());
    const int passes = level == 2 ? 2 : 5;
    ASSERT_TRUE(choice.searched);
    EXPECT_EQ(choice.move.digit, digit);
    if (choice.found) continue;
    ++fallbacks;
    ASSERT_EQ(choice.passes, passes);
    for (int pass = 0; pass < passes; ++pass) {
      EXPECT_EQ(choice.pass_digits[static_cast<std::size_t>(pass)], digit);
    }
    const int drawn_operator = draws.values[0] % 4;
    const bool zero_rule = digit == 0 && drawn_operator >= 2;
    EXPECT_EQ(choice.move.operator_code, zero_rule ? 0 : drawn_operator);
  }
  EXPECT_GT(fallbacks, 100) << "the positions should often defeat the search";
}

}  // namespace
