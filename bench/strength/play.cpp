// The strategies of a seat, as exact move distributions and as drawn moves.

#include "strength/play.hpp"

#include "opponent/choice.hpp"
#include "rules/arithmetic.hpp"
#include "rules/operators.hpp"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

// The rand-like range is counted in whole draws, so its size is a power of
// two on every C runtime we build for (2^31 with glibc, 2^15 with MinGW).
static_assert((kGameDrawValues & (kGameDrawValues - 1)) == 0, "rand()'s range is a power of two");

constexpr int bits_of(long long values) {
  int bits = 0;
  while ((1LL << bits) < values) ++bits;
  return bits;
}

bool has_side(const Position& position, Move move, bool mover_even) {
  return is_even_value(after(position, move).number) == mover_even;
}

MoveDistribution uniform_over(const Moves& moves) {
  MoveDistribution distribution;
  for (int i = 0; i < moves.count; ++i) {
    distribution.items[static_cast<std::size_t>(distribution.count++)] = {
        moves.items[static_cast<std::size_t>(i)], 1.0 / moves.count};
  }
  return distribution;
}

Moves moves_with_side(const Position& position, bool mover_even) {
  const Moves all = legal_moves(position.pool);
  Moves kept;
  for (int i = 0; i < all.count; ++i) {
    const Move move = all.items[static_cast<std::size_t>(i)];
    if (has_side(position, move, mover_even)) kept.items[static_cast<std::size_t>(kept.count++)] = move;
  }
  return kept.count > 0 ? kept : all;
}

// choose_move looks at its draws only through r % 4 (the operator) and then
// r % 10 (the digit), so the 40 residue pairs, each weighted by its exact
// chance, cover every way it can go. A pair the Monkey refuses (level 1, an
// unavailable digit or 0 with * or /) is followed by a fresh pair, just as
// likely as the first; so the refused share drops out and the rest is
// scaled up. The script behind each pair ends in + and an available digit,
// a pair every level accepts, so a refusal shows as more than two draws.
MoveDistribution monkey_distribution(int level, const Position& position, bool mover_even, long long draw_values) {
  std::array<double, 40> weight{};
  double accepted = 0;
  const int refill = next_available_digit(position.pool, 0);
  for (int operator_residue = 0; operator_residue < 4; ++operator_residue) {
    for (int digit_residue = 0; digit_residue < 10; ++digit_residue) {
      const std::array<int, 4> script = {operator_residue, digit_residue, 0, refill};
      std::size_t taken = 0;
      const RandomSource source = [&] {
        if (taken == script.size()) throw std::logic_error("the Monkey refused the pair that follows a refusal");
        return script[taken++];
      };
      // The Monkey seated anywhere looks for its own side: choose_move's
      // flag names the side it plays against.
      const MonkeyChoice choice = choose_move(level, position.number, position.pool, !mover_even, source);
      if (taken != 2) continue;
      const double chance = residue_probability(operator_residue, 4, draw_values) *
                           residue_probability(digit_residue, 10, draw_values);
      weight[static_cast<std::size_t>(choice.move.operator_code * 10 + choice.move.digit)] += chance;
      accepted += chance;
    }
  }
  MoveDistribution distribution;
  for (int code = 0; code < 4; ++code) {
    for (int digit = 0; digit < 10; ++digit) {
      const double w = weight[static_cast<std::size_t>(code * 10 + digit)];
      if (w > 0) {
        distribution.items[static_cast<std::size_t>(distribution.count++)] = {
            {move_operators[code], digit}, w / accepted};
      }
    }
  }
  return distribution;
}

}  // namespace

int digits_left(const NumberPool& pool) {
  int count = 0;
  for (int digit = 0; digit < 10; ++digit) count += is_available(pool, digit) ? 1 : 0;
  return count;
}

bool player_one_to_move(const NumberPool& pool) { return digits_left(pool) % 2 == 0; }

Position opening(int starting_digit) {
  Position position{};
  reset_pool(position.pool);
  mark_used(position.pool, starting_digit);
  position.number = starting_digit;
  return position;
}

Position after(const Position& position, Move move) {
  Position next = position;
  mark_used(next.pool, move.digit);
  apply_move(next.number, move.operator_character, move.digit);
  return next;
}

Moves legal_moves(const NumberPool& pool) {
  Moves moves;
  for (int digit = 0; digit < 10; ++digit) {
    if (!is_available(pool, digit)) continue;
    for (char operator_character : move_operators) {
      if (!multiplies_or_divides_by_zero(operator_character, digit)) {
        moves.items[static_cast<std::size_t>(moves.count++)] = {operator_character, digit};
      }
    }
  }
  return moves;
}

std::string_view strategy_name(Strategy strategy) {
  switch (strategy) {
    case Strategy::perfect: return "perfect";
    case Strategy::random: return "random";
    case Strategy::greedy: return "greedy";
    case Strategy::blindfolded: return "Blindfolded Monkey";
    case Strategy::eye_patch: return "Monkey with an Eye Patch";
    case Strategy::barrel: return "Barrel of Monkeys";
  }
  return "";
}

int monkey_level(Strategy strategy) {
  switch (strategy) {
    case Strategy::blindfolded: return 1;
    case Strategy::eye_patch: return 2;
    case Strategy::barrel: return 3;
    default: return 0;
  }
}

Strategy monkey_strategy(int level) {
  return level == 1 ? Strategy::blindfolded : level == 2 ? Strategy::eye_patch : Strategy::barrel;
}

bool is_draw_range(long long draw_values) {
  return draw_values >= 16 && draw_values <= (1LL << 31) && (draw_values & (draw_values - 1)) == 0;
}

double residue_probability(int residue, int modulus, long long draw_values) {
  const long long count = draw_values / modulus + (residue < draw_values % modulus ? 1 : 0);
  return static_cast<double>(count) / static_cast<double>(draw_values);
}

MoveDistribution move_distribution(Strategy strategy, const Position& position, bool mover_even,
                                   long long draw_values) {
  switch (strategy) {
    case Strategy::random: return uniform_over(legal_moves(position.pool));
    case Strategy::greedy: return uniform_over(moves_with_side(position, mover_even));
    case Strategy::perfect: throw std::logic_error("a perfect seat has no move distribution");
    default: return monkey_distribution(monkey_level(strategy), position, mover_even, draw_values);
  }
}

// splitmix64: tiny state, so every game can afford a generator of its own.
std::uint64_t GameDraws::next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int GameDraws::rand_like() { return static_cast<int>(next() >> (64 - draw_bits)); }

int GameDraws::below(int count) {
  const auto span = static_cast<std::uint64_t>(count);
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                              std::numeric_limits<std::uint64_t>::max() % span;
  for (;;) {
    const std::uint64_t value = next();
    if (value < limit) return static_cast<int>(value % span);
  }
}

GameDraws game_draws(std::uint64_t pairing, std::uint64_t game, long long draw_values) {
  GameDraws seeder{pairing * 0x100000001B3ULL + 0x5EED, 0};
  GameDraws draws{seeder.next() ^ game, bits_of(draw_values)};
  draws.next();
  return draws;
}

Move play_move(Strategy strategy, const Position& position, bool mover_even, GameDraws& draws) {
  switch (strategy) {
    case Strategy::random: {
      const Moves moves = legal_moves(position.pool);
      return moves.items[static_cast<std::size_t>(draws.below(moves.count))];
    }
    case Strategy::greedy: {
      const Moves moves = moves_with_side(position, mover_even);
      return moves.items[static_cast<std::size_t>(draws.below(moves.count))];
    }
    case Strategy::perfect: throw std::logic_error("a perfect seat is not simulated");
    default: {
      const MonkeyChoice choice = choose_move(monkey_level(strategy), position.number, position.pool,
                                              !mover_even, [&draws] { return draws.rand_like(); });
      return {choice.move.operator_character, choice.move.digit};
    }
  }
}
