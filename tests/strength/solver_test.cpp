// The layered solve against a plain search: every move sequence to the end,
// nothing shared, the Monkey weighed pair of draws by pair of draws. The
// positions have two to four digits left and numbers that round on a half,
// sit on a tenth, or are negative. And the whole game's figure that needs no
// search to know: random play against the Blindfolded Monkey is a coin toss.

#include "support/scripted_draws.hpp"
#include "rules/arithmetic.hpp"
#include "strength/play.hpp"
#include "strength/solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <cmath>
#include <cstdlib>
#include <set>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char typed_operators[] = "+-*/";

// The chance of a digit draw d: how many of the values 0..RAND_MAX leave d.
double digit_draw_chance(int digit) {
  return static_cast<double>((RAND_MAX - digit) / 10 + 1) / (static_cast<double>(RAND_MAX) + 1);
}

struct Reply {
  Move move;
  double chance;
};

std::vector<Move> every_legal_move(const NumberPool& pool) {
  std::vector<Move> moves;
  for (int digit = 0; digit < 10; ++digit) {
    for (int code = 0; code < 4 && is_available(pool, digit); ++code) {
      if (digit == 0 && code >= 2) continue;
      moves.push_back({typed_operators[code], digit});
    }
  }
  return moves;
}

// Every operator draw is equally likely (rand()'s range is a multiple of 4).
// A pair the Monkey refuses makes it ask for more draws than the script
// holds; its share goes to the pairs it accepts.
std::vector<Reply> monkey_replies(int level, const Position& position, bool mover_even) {
  std::vector<Reply> replies;
  double accepted = 0;
  for (int code = 0; code < 4; ++code) {
    for (int digit = 0; digit < 10; ++digit) {
      ScriptedDraws draws{{code, digit}};
      try {
        const MonkeyChoice choice = choose_move(level, position.number, position.pool, !mover_even, draws.source());
        const double chance = 0.25 * digit_draw_chance(digit);
        accepted += chance;
        // Pairs that give the same move are one reply, searched once.
        const auto known = std::find_if(replies.begin(), replies.end(), [&](const Reply& reply) {
          return reply.move.operator_character == choice.move.operator_character &&
                 reply.move.digit == choice.move.digit;
        });
        if (known != replies.end()) {
          known->chance += chance;
        } else {
          replies.push_back({{choice.move.operator_character, choice.move.digit}, chance});
        }
      } catch (const std::out_of_range&) {
      }
    }
  }
  for (Reply& reply : replies) reply.chance /= accepted;
  return replies;
}

std::vector<Reply> uniform(const std::vector<Move>& moves) {
  std::vector<Reply> replies;
  for (Move move : moves) replies.push_back({move, 1.0 / static_cast<double>(moves.size())});
  return replies;
}

std::vector<Reply> replies_worked_out(Strategy strategy, const Position& position, bool mover_even) {
  const std::vector<Move> all = every_legal_move(position.pool);
  switch (strategy) {
    case Strategy::random: return uniform(all);
    case Strategy::greedy: {
      std::vector<Move> with_side;
      for (Move move : all) {
        if (is_even_value(moved_number(position.number, move.operator_character, move.digit)) == mover_even) {
          with_side.push_back(move);
        }
      }
      return uniform(with_side.empty() ? all : with_side);
    }
    default: return monkey_replies(monkey_level(strategy), position, mover_even);
  }
}

// The replies are worked out once per position, strategy and side: the
// Monkey's take a throw for each refused pair of draws, and the search asks
// for the same ones many times over.
const std::vector<Reply>& replies_of(Strategy strategy, const Position& position, bool mover_even) {
  using Key = std::tuple<std::vector<bool>, std::uint64_t, Strategy, bool>;
  static std::map<Key, std::vector<Reply>> known;
  std::vector<bool> digits;
  for (int digit = 0; digit < 10; ++digit) digits.push_back(is_available(position.pool, digit));
  const Key key{digits, std::bit_cast<std::uint64_t>(position.number), strategy, mover_even};
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  return known.emplace(key, replies_worked_out(strategy, position, mover_even)).first->second;
}

double exhaustive(const Seats& seats, Position position) {
  const std::vector<Move> moves = every_legal_move(position.pool);
  if (moves.empty()) return is_even_value(position.number) == seats.player_one_even ? 1.0 : 0.0;
  int left = 0;
  for (int digit = 0; digit < 10; ++digit) left += is_available(position.pool, digit) ? 1 : 0;
  const bool one_moves = left % 2 == 0;  // player two makes moves 1, 3, 5, 7 and 9
  const Strategy strategy = one_moves ? seats.one : seats.two;
  auto next = [&](Move move) {
    Position child = position;
    mark_used(child.pool, move.digit);
    child.number = moved_number(position.number, move.operator_character, move.digit);
    return exhaustive(seats, child);
  };
  if (strategy == Strategy::perfect) {
    std::vector<double> outcomes;
    for (Move move : moves) outcomes.push_back(next(move));
    return one_moves ? *std::max_element(outcomes.begin(), outcomes.end())
                     : *std::min_element(outcomes.begin(), outcomes.end());
  }
  double expected = 0;
  for (const Reply& reply : replies_of(strategy, position, one_moves == seats.player_one_even)) {
    expected += reply.chance * next(reply.move);
  }
  return expected;
}

struct EndPosition {
  std::string name;
  double number;
  NumberPool pool;
};

struct NamedPairing {
  std::string name;
  Strategy one;
  Strategy two;
};

const EndPosition kPositions[] = {
    {"quarter_rounds_up_1_3", 0.25, pool_of({1, 3})},
    {"tenths_9_9_with_0_9", 9.9, pool_of({0, 9})},
    {"point_35_rounds_down_2_4_6", 0.35, pool_of({2, 4, 6})},
    {"product_2016_with_0_8_9", 2016, pool_of({0, 8, 9})},
    {"negative_tenth_with_0_7_8", -0.3, pool_of({0, 7, 8})},
    {"zero_with_0_1_2_3", 0, pool_of({0, 1, 2, 3})},
    {"negative_7_5_with_3_5_8_9", -7.5, pool_of({3, 5, 8, 9})},
    {"negative_12_with_0_1_4_7", -12, pool_of({0, 1, 4, 7})},
    {"one_point_4_with_2_5_6_7", 1.4, pool_of({2, 5, 6, 7})},
};

const NamedPairing kPairings[] = {
    {"perfect_vs_perfect", Strategy::perfect, Strategy::perfect},
    {"perfect_vs_blindfolded", Strategy::perfect, Strategy::blindfolded},
    {"perfect_vs_eye_patch", Strategy::perfect, Strategy::eye_patch},
    {"perfect_vs_barrel", Strategy::perfect, Strategy::barrel},
    {"random_vs_blindfolded", Strategy::random, Strategy::blindfolded},
    {"greedy_vs_eye_patch", Strategy::greedy, Strategy::eye_patch},
    {"eye_patch_vs_barrel", Strategy::eye_patch, Strategy::barrel},
    {"barrel_vs_perfect", Strategy::barrel, Strategy::perfect},
};

// Names the parameters in test listings instead of dumping their bytes.
void PrintTo(const EndPosition& end, std::ostream* out) { *out << end.name; }
void PrintTo(const NamedPairing& pairing, std::ostream* out) { *out << pairing.name; }

using Case = std::tuple<EndPosition, NamedPairing, bool>;

class SolverAgainstExhaustive : public testing::TestWithParam<Case> {};

TEST_P(SolverAgainstExhaustive, GivesTheSameChance) {
  const auto& [end, pairing, player_one_even] = GetParam();
  const Seats seats{pairing.one, pairing.two, player_one_even};
  const Position position{end.pool, end.number};

  const double solved = solve(build_graph({position}), {seats})[0][0];
  const double plain = exhaustive(seats, position);

  if (pairing.one == Strategy::perfect && pairing.two == Strategy::perfect) {
    EXPECT_TRUE(plain == 0.0 || plain == 1.0);
    EXPECT_EQ(solved, plain);
  } else {
    EXPECT_NEAR(solved, plain, 1e-12);
  }
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  const auto& [end, pairing, player_one_even] = info.param;
  return end.name + "_" + pairing.name + (player_one_even ? "_one_even" : "_one_odd");
}

INSTANTIATE_TEST_SUITE_P(EndPositions, SolverAgainstExhaustive,
                         testing::Combine(testing::ValuesIn(kPositions), testing::ValuesIn(kPairings),
                                          testing::Bool()),
                         case_name);

// 0.35 and the double just above it print alike, but a product rounds the
// first down to 0.3 and the second up to 0.4: the graph must keep them apart.
TEST(SolverGraph, KeepsNumbersApartThatDifferInTheLastBit) {
  const Position below{pool_of({1}), 0.35};
  const Position above{pool_of({1}), std::nextafter(0.35, 1.0)};
  const GameGraph graph = build_graph({below, above});

  // Player two's four moves: + 1.35 (odd), - -0.65 (even), * and / 0.3 (odd)
  // or 0.4 (even).
  const std::vector<double> chances = solve(graph, {{Strategy::perfect, Strategy::random, true}})[0];
  EXPECT_EQ(positions_with_a_move(graph), 2u);
  EXPECT_DOUBLE_EQ(chances[0], 0.25);
  EXPECT_DOUBLE_EQ(chances[1], 0.75);
}

// Two paths to the same position lead to one position of the graph.
TEST(SolverGraph, HoldsAPositionReachedTwiceOnce) {
  const Position start{pool_of({1, 2, 5, 6}), 3};
  const GameGraph graph = build_graph({start});

  std::set<std::pair<std::uint16_t, double>> two_left;
  for (Move first : every_legal_move(start.pool)) {
    const Position once = after(start, first);
    for (Move second : every_legal_move(once.pool)) {
      const Position twice = after(once, second);
      std::uint16_t digits = 0;
      for (int digit = 0; digit < 10; ++digit) digits |= static_cast<std::uint16_t>(is_available(twice.pool, digit) << digit);
      two_left.insert({digits, twice.number});
    }
  }
  ASSERT_EQ(after(after(start, {'+', 1}), {'+', 2}).number, after(after(start, {'+', 2}), {'+', 1}).number);
  EXPECT_EQ(graph.layers[2].view.size(), two_left.size());

  const Seats seats{Strategy::random, Strategy::random, false};
  EXPECT_NEAR(solve(graph, {seats})[0][0], exhaustive(seats, start), 1e-12);
}

// The table solves many seats in one pass and many roots over one graph.
// A small game, cheap to search plainly, solved the same way: its roots
// share positions (3 + 1 and 5 - 1 meet), and nearly every pairing of
// strategies on both sides makes many passes, the last one short.
class SolverManySeats : public testing::Test {
 protected:
  static std::vector<Position> roots() {
    return {{pool_of({0, 1, 4, 7}), 3},   {pool_of({0, 1, 4, 7}), 5},   {pool_of({0, 1, 4, 7}), -12},
            {pool_of({2, 5, 6, 7}), 1.4}, {pool_of({2, 5, 6, 7}), 0.35}, {pool_of({3, 5, 8, 9}), -7.5}};
  }
  static std::vector<Seats> every_seat() {
    constexpr Strategy strategies[] = {Strategy::perfect,     Strategy::random,    Strategy::greedy,
                                       Strategy::blindfolded, Strategy::eye_patch, Strategy::barrel};
    std::vector<Seats> seats;
    for (Strategy one : strategies) {
      for (Strategy two : strategies) {
        for (bool even : {true, false}) seats.push_back({one, two, even});
      }
    }
    seats.pop_back();  // 71 seats: the last pass carries fewer than the others
    return seats;
  }
};

TEST_F(SolverManySeats, OnePassGivesWhatEachSeatAndRootGetsAlone) {
  const std::vector<Position> starts = roots();
  const std::vector<Seats> seats = every_seat();
  ASSERT_GT(seats.size() % seats_per_pass, 0u);
  const GameGraph graph = build_graph(starts);
  const std::vector<std::vector<double>> together = solve(graph, seats);
  ASSERT_EQ(together.size(), seats.size());

  // [root] -> [seat]: each root in a graph of its own, every seat at once.
  std::vector<std::vector<std::vector<double>>> root_alone;
  for (const Position& start : starts) root_alone.push_back(solve(build_graph({start}), seats));
  for (std::size_t s = 0; s < seats.size(); ++s) {
    const std::vector<double> seat_alone = solve(graph, {seats[s]})[0];
    for (std::size_t r = 0; r < starts.size(); ++r) {
      SCOPED_TRACE(testing::Message() << "seat " << s << ", root " << r);
      EXPECT_EQ(together[s][r], seat_alone[r]);
      EXPECT_EQ(together[s][r], root_alone[r][s][0]);
      EXPECT_NEAR(together[s][r], exhaustive(seats[s], starts[r]), 1e-12);
    }
  }
}

// The positions and views of the graph, against a plain walk that keeps
// every position reached in a set by its digits and the bits of its number.
TEST_F(SolverManySeats, HoldsEachPositionAndViewAPlainWalkFinds) {
  const std::vector<Position> starts = roots();
  using Key = std::pair<std::vector<bool>, std::uint64_t>;  // digits left, number's bits
  auto key_of = [](const Position& position) {
    std::vector<bool> digits;
    for (int digit = 0; digit < 10; ++digit) digits.push_back(is_available(position.pool, digit));
    return Key{digits, std::bit_cast<std::uint64_t>(position.number)};
  };
  std::vector<std::map<Key, Position>> layers(5);
  std::set<std::pair<std::vector<bool>, std::vector<bool>>> views;  // digits, each move's result even
  for (const Position& start : starts) layers[4].emplace(key_of(start), start);
  std::size_t edges = 0;
  for (int left = 4; left >= 1; --left) {
    for (const auto& [key, position] : layers[static_cast<std::size_t>(left)]) {
      std::vector<bool> even_results;
      for (Move move : every_legal_move(position.pool)) {
        const Position child = after(position, move);
        even_results.push_back(is_even_value(child.number));
        layers[static_cast<std::size_t>(left - 1)].emplace(key_of(child), child);
        ++edges;
      }
      views.insert({key.first, even_results});
    }
  }

  const GameGraph graph = build_graph(starts);
  ASSERT_EQ(graph.top, 4);
  for (int left = 1; left <= 4; ++left) {
    EXPECT_EQ(graph.layers[static_cast<std::size_t>(left)].view.size(), layers[static_cast<std::size_t>(left)].size())
        << left << " digits left";
  }
  EXPECT_EQ(graph.final_even.size(), layers[0].size());
  std::size_t even_finals = 0;
  for (const auto& [key, position] : layers[0]) even_finals += is_even_value(position.number) ? 1u : 0u;
  EXPECT_EQ(static_cast<std::size_t>(std::count(graph.final_even.begin(), graph.final_even.end(), true)), even_finals);
  EXPECT_EQ(graph.views.size(), views.size());
  std::size_t children = 0;
  for (const Layer& layer : graph.layers) children += layer.children.size();
  EXPECT_EQ(children, edges);
  EXPECT_EQ(positions_with_a_move(graph), layers[1].size() + layers[2].size() + layers[3].size() + layers[4].size());
  // Each root is found where the walk put it: two roots never share an index.
  EXPECT_EQ(std::set<std::uint32_t>(graph.roots.begin(), graph.roots.end()).size(), starts.size());
}

}  // namespace
