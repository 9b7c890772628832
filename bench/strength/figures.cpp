// The exact figures of the strength table, read from one solve of the whole
// game (see figures.hpp).

#include "strength/figures.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>

std::vector<Pairing> table_pairings() {
  std::vector<Pairing> all = {{Strategy::perfect, Strategy::perfect}};
  for (int level : compared_levels) all.push_back({Strategy::perfect, monkey_strategy(level)});
  for (Strategy player : compared_players) {
    for (int level : compared_levels) all.push_back({player, monkey_strategy(level)});
  }
  return all;
}

GameGraph whole_game_graph() {
  std::vector<Position> openings;
  for (int digit = 0; digit < 10; ++digit) openings.push_back(opening(digit));
  return build_graph(openings);
}

SolvedTable solve_table(const GameGraph& graph, long long draw_values) {
  SolvedTable table;
  for (const Pairing& pairing : table_pairings()) {
    for (bool even : {false, true}) table.seats.push_back({pairing.one, pairing.two, even});
  }
  table.chances = solve(graph, table.seats, draw_values);
  return table;
}

BothSides SolvedTable::of(Strategy one, Strategy two) const {
  BothSides both{};
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i].one != one || seats[i].two != two) continue;
    std::copy(chances[i].begin(), chances[i].end(), both[seats[i].player_one_even ? 1 : 0].begin());
  }
  return both;
}

double average_opening(const BothSides& solved) {
  double sum = 0;
  for (const auto& side : solved) {
    for (double chance : side) sum += chance;
  }
  return sum / 20;
}

namespace {

std::string side_name(bool even) { return even ? "even" : "odd"; }

// "even 3, 5; odd 8": the sides, even first, each with the digits `keep`
// accepts, a side with none left out.
template <typename Keep>
std::string openings_where(const BothSides& solved, Keep keep) {
  std::string choices;
  for (int side = 1; side >= 0; --side) {
    std::string digits;
    for (std::size_t digit = 0; digit < 10; ++digit) {
      if (!keep(solved[static_cast<std::size_t>(side)][digit])) continue;
      digits += (digits.empty() ? "" : ", ") + std::to_string(digit);
    }
    if (!digits.empty()) choices += (choices.empty() ? "" : "; ") + side_name(side == 1) + " " + digits;
  }
  return choices;
}

}  // namespace

Best best_opening(const BothSides& solved) {
  Best best;
  for (const auto& side : solved) best.chance = std::max(best.chance, *std::max_element(side.begin(), side.end()));
  // Sums of a Monkey's chances differ from one another in their last bits:
  // an opening within 1e-12 of the best is as good.
  best.choices = openings_where(solved, [&](double chance) { return chance >= best.chance - 1e-12; });
  return best;
}

// A certain win or loss shows as a whole 100 or 0; anything short of it
// never rounds up to look certain. Summing a Monkey's chances leaves an
// error near 1e-16, while against a perfect player one the least chance of
// any outcome is a product of at most five Monkey moves, each about 1 in 40
// or more likely: some 1e-8. So such a chance within 1e-12 of certain is
// certain. (Simulated rates are counts, far from either edge.)
std::string percent(double chance) {
  constexpr double sums_error = 1e-12;
  if (chance > 1.0 - sums_error) return "100 %";
  if (chance < sums_error) return "0 %";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f %%", 100 * chance);
  if (std::string(text) == "100.000 %") return "> 99.999 %";
  if (std::string(text) == "0.000 %") return "< 0.001 %";
  return text;
}

std::string forced_wins(const BothSides& perfect) {
  return openings_where(perfect, [](double chance) { return chance == 1.0; });
}
