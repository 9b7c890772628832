// The greedy seat where no move gives its side: it plays any legal move,
// uniformly, as the random seat does, so it always has a move to draw, its
// chances sum to one, and the solver scores the game that follows instead
// of a seat with no move at all.

#include "support/scripted_draws.hpp"
#include "strength/play.hpp"
#include "strength/solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

// Positions with one digit left, so the greedy seat is player two and
// makes the last move; none of its moves gives its side, so the number
// keeps the other side's parity and player one wins.
struct NoMoveOfItsSide {
  std::string name;
  double number;
  NumberPool pool;
  bool mover_even;
};

const NoMoveOfItsSide kNoSideSpots[] = {
    {"odd_seat_at_4_with_only_0", 4, pool_of({0}), false},
    {"even_seat_at_7_with_only_0", 7, pool_of({0}), true},
    {"even_seat_at_minus_3_with_only_0", -3, pool_of({0}), true},
};

void PrintTo(const NoMoveOfItsSide& spot, std::ostream* out) { *out << spot.name; }

bool is_same_move(Move a, Move b) {
  return a.operator_character == b.operator_character && a.digit == b.digit;
}

bool is_among(const Moves& legal, Move move) {
  const auto end = legal.items.begin() + legal.count;
  return std::any_of(legal.items.begin(), end, [&](Move each) { return is_same_move(each, move); });
}

class GreedySeat : public testing::TestWithParam<NoMoveOfItsSide> {};

TEST_P(GreedySeat, FallsBackToEveryLegalMoveUniformly) {
  const NoMoveOfItsSide& spot = GetParam();
  const Moves legal = legal_moves(spot.pool);
  const MoveDistribution distribution =
      move_distribution(Strategy::greedy, {spot.pool, spot.number}, spot.mover_even);
  ASSERT_EQ(distribution.count, legal.count);
  for (int i = 0; i < distribution.count; ++i) {
    const WeightedMove& weighted = distribution.items[static_cast<std::size_t>(i)];
    EXPECT_TRUE(is_among(legal, weighted.move)) << weighted.move.operator_character << weighted.move.digit;
    EXPECT_DOUBLE_EQ(weighted.probability, 1.0 / legal.count);
  }
}

TEST_P(GreedySeat, DrawsALegalMove) {
  const NoMoveOfItsSide& spot = GetParam();
  const Moves legal = legal_moves(spot.pool);
  for (std::uint64_t game = 0; game < 20; ++game) {
    GameDraws draws = game_draws(1, game);
    const Move move = play_move(Strategy::greedy, {spot.pool, spot.number}, spot.mover_even, draws);
    EXPECT_TRUE(is_among(legal, move)) << move.operator_character << move.digit;
  }
}

TEST_P(GreedySeat, LosesTheLastMoveToPlayerOne) {
  const NoMoveOfItsSide& spot = GetParam();
  const Seats seats{Strategy::random, Strategy::greedy, !spot.mover_even};
  EXPECT_EQ(solve(build_graph({Position{spot.pool, spot.number}}), {seats})[0][0], 1.0);
}

INSTANTIATE_TEST_SUITE_P(NoMoveOfItsSide, GreedySeat, testing::ValuesIn(kNoSideSpots),
                         [](const testing::TestParamInfo<NoMoveOfItsSide>& info) { return info.param.name; });

}  // namespace
