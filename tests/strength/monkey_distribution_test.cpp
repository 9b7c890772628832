// The Monkey's exact move distribution, and why enumerating 40 pairs of
// draw residues is enough to get it: the moves depend on the draws only
// through r % 4 and r % 10, and a refused pair is simply drawn again.

#include "strength/play.hpp"
#include "support/scripted_draws.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Spot {
  std::string name;
  int level;
  double number;
  NumberPool pool;
  bool mover_even;
};

const Spot kSpots[] = {
    {"blindfolded_0_and_5_left", 1, 3.5, pool_of({0, 5}), true},
    {"blindfolded_only_0_left", 1, 7, pool_of({0}), false},
    {"eye_patch_8_with_2_4_6", 2, 8, pool_of({2, 4, 6}), false},
    {"eye_patch_fallback_to_0", 2, 0.5, pool_of({0, 2, 9}), true},
    {"eye_patch_negative_tenths", 2, -2.7, pool_of({1, 3, 4, 7, 8}), true},
    {"barrel_adds_1", 3, 7, pool_of({0, 1, 4}), true},
    {"barrel_searches_without_0_1", 3, 12.5, pool_of({2, 3, 5, 8, 9}), false},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Spot& spot, std::ostream* out) { *out << spot.name; }

std::optional<Move> move_for(const Spot& spot, std::vector<int> values) {
  ScriptedDraws draws{std::move(values)};
  try {
    const MonkeyChoice choice = choose_move(spot.level, spot.number, spot.pool, !spot.mover_even, draws.source());
    if (draws.taken != draws.values.size()) return std::nullopt;
    return Move{choice.move.operator_character, choice.move.digit};
  } catch (const std::out_of_range&) {
    return std::nullopt;  // refused: the Monkey wanted more draws
  }
}

bool same(const std::optional<Move>& a, const std::optional<Move>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->operator_character == b->operator_character && a->digit == b->digit;
}

class MonkeyDraws : public testing::TestWithParam<Spot> {};

// Small, middling and the largest values rand() can give, residue by residue.
TEST_P(MonkeyDraws, DependOnlyOnTheirResidues) {
  const Spot& spot = GetParam();
  for (int code = 0; code < 4; ++code) {
    for (int digit = 0; digit < 10; ++digit) {
      const std::optional<Move> base = move_for(spot, {code, digit});
      for (int scale : {1, 1000, (RAND_MAX - 9) / 40}) {
        const int operator_value = code + 4 * scale;
        const int digit_value = digit + 10 * scale;
        EXPECT_TRUE(same(move_for(spot, {operator_value, digit_value}), base))
            << "draws " << operator_value << ", " << digit_value;
      }
    }
  }
}

// After a refused pair the Monkey starts afresh: the next pair alone decides.
TEST_P(MonkeyDraws, RefusedPairIsDrawnAgain) {
  const Spot& spot = GetParam();
  int refused = 0;
  for (int code = 0; code < 4; ++code) {
    for (int digit = 0; digit < 10; ++digit) {
      if (move_for(spot, {code, digit})) continue;
      ++refused;
      for (int next_code = 0; next_code < 4; ++next_code) {
        for (int next_digit = 0; next_digit < 10; ++next_digit) {
          const std::optional<Move> alone = move_for(spot, {next_code, next_digit});
          if (!alone) continue;
          EXPECT_TRUE(same(move_for(spot, {code, digit, next_code, next_digit}), alone));
        }
      }
    }
  }
  if (spot.level != 1) {
    EXPECT_EQ(refused, 0) << "levels 2 and 3 take every pair";
  }
}

TEST_P(MonkeyDraws, DistributionIsLegalAndWhole) {
  const Spot& spot = GetParam();
  const MoveDistribution distribution =
      move_distribution(monkey_strategy(spot.level), {spot.pool, spot.number}, spot.mover_even);
  double total = 0;
  for (int i = 0; i < distribution.count; ++i) {
    const WeightedMove& weighted = distribution.items[static_cast<std::size_t>(i)];
    EXPECT_TRUE(is_available(spot.pool, weighted.move.digit));
    EXPECT_FALSE(weighted.move.digit == 0 &&
                 (weighted.move.operator_character == '*' || weighted.move.operator_character == '/'));
    EXPECT_GT(weighted.probability, 0);
    for (int j = 0; j < i; ++j) {
      const Move other = distribution.items[static_cast<std::size_t>(j)].move;
      EXPECT_FALSE(other.digit == weighted.move.digit &&
                   other.operator_character == weighted.move.operator_character);
    }
    total += weighted.probability;
  }
  EXPECT_NEAR(total, 1.0, 1e-12);
}

std::string spot_name(const testing::TestParamInfo<Spot>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Positions, MonkeyDraws, testing::ValuesIn(kSpots), spot_name);

double chance_of(const MoveDistribution& distribution, char operator_character, int digit) {
  for (int i = 0; i < distribution.count; ++i) {
    const WeightedMove& weighted = distribution.items[static_cast<std::size_t>(i)];
    if (weighted.move.operator_character == operator_character && weighted.move.digit == digit) {
      return weighted.probability;
    }
  }
  return 0;
}

// With 0 and 5 left the legal pairs are +0, -0 and the four with 5; the
// digits 0 and 5 are not quite equally likely draws, as rand()'s range is
// not a multiple of 10.
TEST(BlindfoldedMonkey, WeighsLegalPairsByTheirDrawChances) {
  const MoveDistribution distribution = move_distribution(Strategy::blindfolded, {pool_of({0, 5}), 3.5}, true);
  const double zero = residue_probability(0, 10);
  const double five = residue_probability(5, 10);
  EXPECT_EQ(distribution.count, 6);
  EXPECT_NEAR(chance_of(distribution, '-', 0), zero / (2 * zero + 4 * five), 1e-15);
  EXPECT_NEAR(chance_of(distribution, '/', 5), five / (2 * zero + 4 * five), 1e-15);
  EXPECT_EQ(chance_of(distribution, '*', 0), 0);
}

TEST(DrawResidues, AreCountedOverRandsWholeRange) {
  const double values = static_cast<double>(RAND_MAX) + 1;
  EXPECT_EQ(residue_probability(3, 4), 0.25);
  EXPECT_EQ(residue_probability(9, 10), static_cast<double>((RAND_MAX - 9) / 10 + 1) / values);
  double total = 0;
  for (int digit = 0; digit < 10; ++digit) total += residue_probability(digit, 10);
  EXPECT_NEAR(total, 1.0, 1e-15);
}

// The draw ranges the table accepts (--rand-max N, N + 1 values): a power of
// two from 16 up to glibc's 2^31.
TEST(DrawRange, IsAPowerOfTwoFromSixteenToTwoToTheThirtyFirst) {
  for (const long long values : {16LL, 32768LL, 1LL << 31}) EXPECT_TRUE(is_draw_range(values)) << values;
  for (const long long values : {0LL, 8LL, 15LL, 17LL, 24LL, 32767LL, (1LL << 31) + 1, 1LL << 32}) {
    EXPECT_FALSE(is_draw_range(values)) << values;
  }
}

// While 1 is left the Barrel adds it, whatever it draws.
TEST(BarrelOfMonkeys, AddsOneWithCertainty) {
  const MoveDistribution distribution = move_distribution(Strategy::barrel, {pool_of({0, 1, 4}), 7}, true);
  ASSERT_EQ(distribution.count, 1);
  EXPECT_EQ(distribution.items[0].move.operator_character, '+');
  EXPECT_EQ(distribution.items[0].move.digit, 1);
  EXPECT_EQ(distribution.items[0].probability, 1.0);
}

}  // namespace
