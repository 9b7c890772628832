// The layered solve behind the Monkey's strength table: the game's positions
// found once, then every pair of seats solved over them, layer by layer.

#include "strength/solver.hpp"

#include "rules/arithmetic.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

std::uint16_t digits_of(const NumberPool& pool) {
  std::uint16_t digits = 0;
  for (int digit = 0; digit < 10; ++digit) {
    if (is_available(pool, digit)) digits = static_cast<std::uint16_t>(digits | (1u << digit));
  }
  return digits;
}

NumberPool pool_of_digits(std::uint16_t digits) {
  NumberPool pool{};
  for (std::size_t digit = 0; digit < 10; ++digit) pool[digit] = static_cast<std::int32_t>((static_cast<unsigned>(digits) >> digit) & 1u);
  return pool;
}

// The legal moves of a pool: four per digit left, two for 0.
std::size_t move_count(std::uint16_t digits) {
  return 4 * static_cast<std::size_t>(std::popcount(digits)) - ((digits & 1u) != 0 ? 2 : 0);
}

std::uint64_t mixed(std::uint64_t h) {
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ULL;
  return h ^ (h >> 29);
}

// The positions of the layer being built, each found once by its digits and
// the bits of its number. Open addressing with each slot holding its key, so
// a lookup reads one cache line: a layer runs to millions of positions, its
// table is far larger than the cache, and these lookups are most of the
// building. A position's children are looked up together, their slots asked
// for first, so their cache misses overlap instead of queueing.
struct LayerPositions {
  std::vector<std::uint16_t> digits;
  std::vector<std::uint64_t> numbers;
};

class LayerIndex {
 public:
  static std::size_t hash(std::uint16_t position_digits, std::uint64_t number) {
    return static_cast<std::size_t>(mixed(number ^ (static_cast<std::uint64_t>(position_digits) * 0x9E3779B97F4A7C15ULL)));
  }

  // Makes room for `more` positions, so the slots stay put while they come.
  void make_room(std::size_t more) {
    while (2 * (positions_.digits.size() + more) > slots_.size()) grow();
  }

  void ask_for(std::size_t position_hash) const {
#if defined(__GNUC__)
    __builtin_prefetch(&slots_[position_hash & (slots_.size() - 1)]);
#else
    (void)position_hash;
#endif
  }

  std::uint32_t find_or_add(std::uint16_t position_digits, std::uint64_t number) {
    make_room(1);
    return find_or_add(position_digits, number, hash(position_digits, number));
  }

  // Room for the position must have been made.
  std::uint32_t find_or_add(std::uint16_t position_digits, std::uint64_t number, std::size_t position_hash) {
    for (std::size_t slot = position_hash & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
      Slot& held = slots_[slot];
      if (held.index_plus_one == 0) {
        positions_.digits.push_back(position_digits);
        positions_.numbers.push_back(number);
        held = {number, static_cast<std::uint32_t>(positions_.digits.size()), position_digits};
        return held.index_plus_one - 1;
      }
      if (held.number == number && held.digits == position_digits) return held.index_plus_one - 1;
    }
  }

  // Hands over the layer's positions and starts on the next layer. The slots
  // are kept, emptied, for it: fresh memory of this size costs more to map
  // than to clear, and layers differ in size by a few times at most. Only
  // when `small_next` says the next layer is far smaller do they go.
  LayerPositions take_positions(bool small_next = false) {
    if (small_next) {
      std::vector<Slot>().swap(slots_);
    } else {
      std::fill(slots_.begin(), slots_.end(), Slot{});
    }
    return std::exchange(positions_, LayerPositions{});
  }

 private:
  struct Slot {
    std::uint64_t number;
    std::uint32_t index_plus_one;  // 0 when free
    std::uint16_t digits;
  };
  LayerPositions positions_;
  std::vector<Slot> slots_;

  // The slots are found again from the positions, so the old ones go first
  // and the two tables are never held at once.
  void grow() {
    const std::size_t size = std::max<std::size_t>(1024, 2 * slots_.size());
    std::vector<Slot>().swap(slots_);
    slots_.assign(size, Slot{});
    const std::vector<std::uint16_t>& digits = positions_.digits;
    const std::vector<std::uint64_t>& numbers = positions_.numbers;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      std::size_t slot = hash(digits[i], numbers[i]) & (slots_.size() - 1);
      while (slots_[slot].index_plus_one != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = {numbers[i], static_cast<std::uint32_t>(i + 1), digits[i]};
    }
  }
};

// Each strategy's distribution over a view's legal moves (as their places in
// legal_moves order), worked out the first time a position showing the view
// needs it. Many views share a distribution (random play's depends on the
// digits alone), so each distinct one is held once.
class Distributions {
 public:
  struct Span {
    const std::uint8_t* moves;
    const double* chances;
    std::size_t count;
  };

  Distributions(const GameGraph& graph, long long draw_values)
      : graph_(graph), draw_values_(draw_values), known_(graph.views.size() * kVariants) {}

  Span of(std::uint32_t view, Strategy strategy, bool mover_even) {
    Known& known = known_[view * kVariants + variant(strategy, mover_even)];
    if (known.count == 0) known = work_out(graph_.views[view], strategy, mover_even);
    return {moves_.data() + known.begin, chances_.data() + known.begin, known.count};
  }

 private:
  static constexpr std::size_t kVariants = 10;  // five strategies, two sides
  struct Known {
    std::uint32_t begin = 0;
    std::uint32_t count = 0;  // 0 until worked out: no distribution is empty
  };

  const GameGraph& graph_;
  long long draw_values_;
  std::vector<Known> known_;
  std::vector<std::uint8_t> moves_;  // every distinct distribution, one after another
  std::vector<double> chances_;
  std::unordered_multimap<std::uint64_t, Known> held_;  // by a hash of its moves and chances

  static std::size_t variant(Strategy strategy, bool mover_even) {
    return 2 * (static_cast<std::size_t>(strategy) - static_cast<std::size_t>(Strategy::random)) +
           (mover_even ? 1 : 0);
  }

  bool holds(Known known, const std::vector<std::uint8_t>& moves, const std::vector<double>& chances) const {
    return known.count == moves.size() &&
           std::equal(moves.begin(), moves.end(), moves_.begin() + known.begin) &&
           std::equal(chances.begin(), chances.end(), chances_.begin() + known.begin);
  }

  Known work_out(const Position& position, Strategy strategy, bool mover_even) {
    const Moves legal = legal_moves(position.pool);
    const MoveDistribution distribution = move_distribution(strategy, position, mover_even, draw_values_);
    std::vector<std::uint8_t> moves;
    std::vector<double> chances;
    std::uint64_t hash = 0;
    for (int i = 0; i < distribution.count; ++i) {
      const WeightedMove& weighted = distribution.items[static_cast<std::size_t>(i)];
      const auto place = std::find_if(legal.items.begin(), legal.items.begin() + legal.count, [&](Move move) {
        return move.operator_character == weighted.move.operator_character && move.digit == weighted.move.digit;
      });
      if (place == legal.items.begin() + legal.count) throw std::logic_error("a strategy chose an illegal move");
      moves.push_back(static_cast<std::uint8_t>(place - legal.items.begin()));
      chances.push_back(weighted.probability);
      hash = mixed(hash ^ moves.back() ^ std::bit_cast<std::uint64_t>(weighted.probability));
    }
    const auto [first, last] = held_.equal_range(hash);
    for (auto held = first; held != last; ++held) {
      if (holds(held->second, moves, chances)) return held->second;
    }
    const Known known{static_cast<std::uint32_t>(moves_.size()), static_cast<std::uint32_t>(moves.size())};
    moves_.insert(moves_.end(), moves.begin(), moves.end());
    chances_.insert(chances_.end(), chances.begin(), chances.end());
    held_.emplace(hash, known);
    return known;
  }
};

double best_for_the_mover(const double* below, std::size_t stride, const std::uint32_t* children,
                          std::size_t moves, bool player_one_moves) {
  double best = player_one_moves ? 0.0 : 1.0;
  for (std::size_t j = 0; j < moves; ++j) {
    const double chance = below[children[j] * stride];
    best = player_one_moves ? std::max(best, chance) : std::min(best, chance);
  }
  return best;
}

double expected(const double* below, std::size_t stride, const std::uint32_t* children, Distributions::Span moves) {
  double sum = 0;
  for (std::size_t i = 0; i < moves.count; ++i) sum += moves.chances[i] * below[children[moves.moves[i]] * stride];
  return sum;
}

// One pass over the layers for the seats [first, first + count): the chances
// of a layer per position, `count` to a position, side by side.
void solve_pass(const GameGraph& graph, const std::vector<Seats>& seats, std::size_t first, std::size_t count,
                Distributions& distributions, const std::vector<std::uint8_t>& view_moves,
                std::vector<std::vector<double>>& chances) {
  std::vector<double> below(graph.final_even.size() * count);
  for (std::size_t p = 0; p < graph.final_even.size(); ++p) {
    for (std::size_t s = 0; s < count; ++s) {
      below[p * count + s] = graph.final_even[p] == seats[first + s].player_one_even ? 1.0 : 0.0;
    }
  }
  for (int left = 1; left <= graph.top; ++left) {
    const Layer& layer = graph.layers[static_cast<std::size_t>(left)];
    const bool player_one_moves = left % 2 == 0;
    std::vector<double> above(layer.view.size() * count);
    const std::uint32_t* children = layer.children.data();
    for (std::size_t p = 0; p < layer.view.size(); ++p) {
      const std::uint32_t view = layer.view[p];
      for (std::size_t s = 0; s < count; ++s) {
        const Seats& seat = seats[first + s];
        const Strategy strategy = player_one_moves ? seat.one : seat.two;
        const double* column = below.data() + s;
        above[p * count + s] =
            strategy == Strategy::perfect
                ? best_for_the_mover(column, count, children, view_moves[view], player_one_moves)
                : expected(column, count, children,
                           distributions.of(view, strategy, player_one_moves == seat.player_one_even));
      }
      children += view_moves[view];
    }
    below.swap(above);
  }
  for (std::size_t s = 0; s < count; ++s) {
    for (std::size_t r = 0; r < graph.roots.size(); ++r) chances[first + s][r] = below[graph.roots[r] * count + s];
  }
}

}  // namespace

GameGraph build_graph(const std::vector<Position>& roots) {
  if (roots.empty() || digits_left(roots.front().pool) == 0) throw std::invalid_argument("no move left to solve");
  GameGraph graph;
  graph.top = digits_left(roots.front().pool);
  graph.layers.resize(static_cast<std::size_t>(graph.top) + 1);
  LayerIndex index;
  for (const Position& root : roots) {
    if (digits_left(root.pool) != graph.top) throw std::invalid_argument("roots with different digits left");
    graph.roots.push_back(index.find_or_add(digits_of(root.pool), std::bit_cast<std::uint64_t>(root.number)));
  }
  LayerPositions current = index.take_positions();
  std::unordered_map<std::uint64_t, std::uint32_t> view_ids;
  for (int left = graph.top; left >= 1; --left) {
    Layer& layer = graph.layers[static_cast<std::size_t>(left)];
    std::size_t edges = 0;
    for (std::uint16_t digits : current.digits) edges += move_count(digits);
    layer.children.reserve(edges);
    layer.view.reserve(current.digits.size());
    for (std::size_t i = 0; i < current.digits.size(); ++i) {
      const Position position{pool_of_digits(current.digits[i]), std::bit_cast<double>(current.numbers[i])};
      const Moves moves = legal_moves(position.pool);
      const auto move_total = static_cast<std::size_t>(moves.count);
      std::array<std::uint16_t, 40> child_digits;
      std::array<std::uint64_t, 40> child_numbers;
      std::array<std::size_t, 40> child_hashes;
      std::uint64_t even_results = 0;
      index.make_room(move_total);
      for (std::size_t j = 0; j < move_total; ++j) {
        const Position child = after(position, moves.items[j]);
        if (is_even_value(child.number)) even_results |= std::uint64_t{1} << j;
        child_digits[j] = digits_of(child.pool);
        child_numbers[j] = std::bit_cast<std::uint64_t>(child.number);
        child_hashes[j] = LayerIndex::hash(child_digits[j], child_numbers[j]);
        index.ask_for(child_hashes[j]);
      }
      for (std::size_t j = 0; j < move_total; ++j) {
        layer.children.push_back(index.find_or_add(child_digits[j], child_numbers[j], child_hashes[j]));
      }
      const std::uint64_t view_key = even_results << 10 | current.digits[i];
      const auto [found, added] = view_ids.try_emplace(view_key, static_cast<std::uint32_t>(graph.views.size()));
      if (added) graph.views.push_back(position);
      layer.view.push_back(found->second);
    }
    // The final numbers are found last, when every layer's children are
    // held: their table starts small rather than as large as the largest.
    current = index.take_positions(left == 2);
  }
  graph.final_even.reserve(current.numbers.size());
  for (std::uint64_t number : current.numbers) graph.final_even.push_back(is_even_value(std::bit_cast<double>(number)));
  return graph;
}

std::size_t positions_with_a_move(const GameGraph& graph) {
  std::size_t positions = 0;
  for (const Layer& layer : graph.layers) positions += layer.view.size();
  return positions;
}

std::vector<std::vector<double>> solve(const GameGraph& graph, const std::vector<Seats>& seats,
                                       long long draw_values) {
  std::vector<std::uint8_t> view_moves;
  view_moves.reserve(graph.views.size());
  for (const Position& view : graph.views) view_moves.push_back(static_cast<std::uint8_t>(move_count(digits_of(view.pool))));
  Distributions distributions(graph, draw_values);
  std::vector<std::vector<double>> chances(seats.size(), std::vector<double>(graph.roots.size()));
  for (std::size_t first = 0; first < seats.size(); first += seats_per_pass) {
    solve_pass(graph, seats, first, std::min(seats_per_pass, seats.size() - first), distributions, view_moves, chances);
  }
  return chances;
}
