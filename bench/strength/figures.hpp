#pragma once
// The exact figures of the Monkey's strength table: every pairing of seats
// the table shows, solved over one graph of the whole game, and what the
// table reads from the chances (a random opening's expectation, the best
// opening, the openings that win by force). The table program prints them
// and the tests pin the published ones, so both come from this one place.

#include "strength/play.hpp"
#include "strength/solver.hpp"

#include <array>
#include <string>
#include <vector>

struct Pairing {
  Strategy one;
  Strategy two;
};

// Every pair of seats the table shows: both perfect, a perfect player one
// against each level, and each of compared_players against each level.
inline constexpr std::array compared_players = {Strategy::random, Strategy::greedy, Strategy::blindfolded,
                                 Strategy::eye_patch, Strategy::barrel};
inline constexpr std::array compared_levels = {1, 2, 3};
std::vector<Pairing> table_pairings();

// Player one's chance from every starting digit, for one pair of seats,
// [side: 0 odd, 1 even][starting digit].
using BothSides = std::array<std::array<double, 10>, 2>;

// The whole game's graph, from the ten starting digits.
GameGraph whole_game_graph();

// Every pairing of table_pairings() on both sides, solved in one call over
// the graph, as the table does.
struct SolvedTable {
  std::vector<Seats> seats;
  std::vector<std::vector<double>> chances;  // [seat][starting digit]
  BothSides of(Strategy one, Strategy two) const;
};
SolvedTable solve_table(const GameGraph& graph, long long draw_values = kGameDrawValues);

// A player who picks side and starting digit at random.
double average_opening(const BothSides& solved);

// Player one's best chance over every side and starting digit, and every
// choice that reaches it, as "even 3, 5; odd 8".
struct Best {
  double chance = 0;
  std::string choices;
};
Best best_opening(const BothSides& solved);

// Every side and starting digit with which player one, playing perfectly,
// wins whatever the other seat does, as in best_opening.
std::string forced_wins(const BothSides& perfect);

// A chance as the table prints it: "12.345 %"; a chance within 1e-12 of
// certain as a whole "100 %" or "0 %", and nothing short of it rounded up to
// look certain.
std::string percent(double chance);
