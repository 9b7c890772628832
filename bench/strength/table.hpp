#pragma once
// The strength table in its three steps: the simulated games, the game
// solved, and the Markdown that prints both and checks one against the
// other. tq_strength_table runs them in turn; the whole-game tests print
// the table from the solve they share and compare it with the committed one.

#include "strength/figures.hpp"
#include "strength/play.hpp"
#include "strength/solver.hpp"

#include <array>
#include <cmath>
#include <cstdio>

inline constexpr double kZ95 = 1.959964;

// One pairing's simulated games.
struct Simulated {
  long long wins = 0;
  long long games = 0;
  double rate() const { return static_cast<double>(wins) / static_cast<double>(games); }
  double half_width() const { return kZ95 * std::sqrt(rate() * (1 - rate()) / static_cast<double>(games)); }
};

// Every pairing of compared_players against compared_levels, each game from
// its own seed, and how long they took on the clock.
struct Simulations {
  long long games = 0;  // per pairing
  std::array<std::array<Simulated, compared_levels.size()>, compared_players.size()> tallies{};
  double seconds = 0;
};
Simulations simulate(long long games, long long draw_values = kGameDrawValues);

// The whole game's graph, every pairing solved over it, and the time each
// took, in processor time and on the clock.
struct Solved {
  GameGraph graph;
  SolvedTable table;
  double graph_cpu = 0, graph_seconds = 0;
  double solve_cpu = 0, solve_seconds = 0;
};
Solved solve(long long draw_values = kGameDrawValues);

// The table as Markdown: true when every simulated pairing agrees with its
// exact figure, the check the table prints as PASS.
bool print_table(std::FILE* out, const Simulations& simulated, const Solved& solved,
                 long long draw_values = kGameDrawValues);

struct TableOptions {
  long long games = 100000;
  long long draw_values = kGameDrawValues;
};
// [games per pairing] [--rand-max N]: false when the words make no sense.
bool read_table_options(int argc, char** argv, TableOptions& options);
