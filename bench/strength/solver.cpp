// The memoised search behind the Monkey's strength table.

#include "solver.hpp"

#include "rules/arithmetic.hpp"

#include <algorithm>
#include <bit>

namespace {

PositionKey key_of(const Position& position) {
  std::uint16_t digits = 0;
  for (int digit = 0; digit < 10; ++digit) {
    if (is_available(position.pool, digit)) digits = static_cast<std::uint16_t>(digits | (1u << digit));
  }
  return {digits, std::bit_cast<std::uint64_t>(position.number)};
}

// The seat to move takes the move that is best for it; a chance of 1 (or 0
// for player two) cannot be bettered, so the rest need not be searched.
double perfect_move(Search& search, const Position& position, bool player_one_moves) {
  const Moves moves = legal_moves(position.pool);
  double best = player_one_moves ? 0.0 : 1.0;
  for (int i = 0; i < moves.count; ++i) {
    const double chance = player_one_win_chance(search, after(position, moves.items[static_cast<std::size_t>(i)]));
    best = player_one_moves ? std::max(best, chance) : std::min(best, chance);
    if (best == (player_one_moves ? 1.0 : 0.0)) break;
  }
  return best;
}

double expected_over(Search& search, const Position& position, const MoveDistribution& moves) {
  double expected = 0;
  for (int i = 0; i < moves.count; ++i) {
    const WeightedMove& weighted = moves.items[static_cast<std::size_t>(i)];
    expected += weighted.probability * player_one_win_chance(search, after(position, weighted.move));
  }
  return expected;
}

}  // namespace

std::size_t PositionKeyHash::operator()(const PositionKey& key) const {
  std::uint64_t h = key.number ^ (static_cast<std::uint64_t>(key.digits) << 52) ^
                    (static_cast<std::uint64_t>(key.digits) * 0x9E3779B97F4A7C15ULL);
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

double player_one_win_chance(Search& search, const Position& position) {
  if (digits_left(position.pool) == 0) {
    return is_even_value(position.number) == search.seats.player_one_even ? 1.0 : 0.0;
  }
  const PositionKey key = key_of(position);
  if (const auto known = search.memo.find(key); known != search.memo.end()) return known->second;

  const bool player_one_moves = player_one_to_move(position.pool);
  const Strategy strategy = player_one_moves ? search.seats.one : search.seats.two;
  const bool mover_even = player_one_moves == search.seats.player_one_even;
  const double chance =
      strategy == Strategy::perfect
          ? perfect_move(search, position, player_one_moves)
          : expected_over(search, position, move_distribution(strategy, position, mover_even));
  search.memo.emplace(key, chance);
  return chance;
}

double opening_win_chance(Search& search, int starting_digit) {
  return player_one_win_chance(search, opening(starting_digit));
}
