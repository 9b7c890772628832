// Prints, as Markdown, how strong each level of the Monkey is: simulated
// games of five strategies in player one's seat against each level, the game
// solved for perfect play and for the best a player can do against each
// level, and a check that the simulations agree with the exact figures.
// Every game and every search runs on the game's own rules and Monkey.
//
// Usage: tq_strength [games per pairing]   (default 100000)

#include "play.hpp"
#include "solver.hpp"

#include "rules/arithmetic.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array kPlayers = {Strategy::random, Strategy::greedy, Strategy::blindfolded,
                                 Strategy::eye_patch, Strategy::barrel};
constexpr std::array kLevels = {1, 2, 3};
constexpr double kZ95 = 1.959964;
// Fifteen pairings are compared at once: each is held to the 1 - 0.05/15
// level, so that all of them agreeing by chance alone is 95 % likely.
constexpr double kZFamily = 2.935199;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string side_name(bool even) { return even ? "even" : "odd"; }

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

// One game from its own draws: player one picks a side and a starting digit
// at random, then the seats play their nine moves.
bool player_one_wins(Strategy player_one, int level, GameDraws& draws) {
  const bool player_one_even = draws.below(2) == 0;
  Position position = opening(draws.below(10));
  while (digits_left(position.pool) > 0) {
    const bool one_moves = player_one_to_move(position.pool);
    const Strategy strategy = one_moves ? player_one : monkey_strategy(level);
    position = after(position, play_move(strategy, position, one_moves == player_one_even, draws));
  }
  return is_even_value(position.number) == player_one_even;
}

struct Simulated {
  long long wins = 0;
  long long games = 0;
  double rate() const { return static_cast<double>(wins) / static_cast<double>(games); }
  double half_width() const { return kZ95 * std::sqrt(rate() * (1 - rate()) / static_cast<double>(games)); }
};

// Player one's chance from every starting digit, for one pair of seats and
// one side, and what the search took.
struct Solved {
  std::array<double, 10> by_start{};
  std::size_t positions = 0;
  double seconds = 0;
};

Solved solve(Seats seats) {
  const Clock::time_point start = Clock::now();
  Search search{seats, {}};
  Solved solved;
  for (int digit = 0; digit < 10; ++digit) {
    solved.by_start[static_cast<std::size_t>(digit)] = opening_win_chance(search, digit);
  }
  solved.positions = search.memo.size();
  solved.seconds = seconds_since(start);
  return solved;
}

// Indexed [side: 0 odd, 1 even].
using BothSides = std::array<Solved, 2>;

BothSides solve_both_sides(Strategy one, Strategy two) {
  std::fprintf(stderr, "solving %s against %s\n", std::string(strategy_name(one)).c_str(),
               std::string(strategy_name(two)).c_str());
  return {solve({one, two, false}), solve({one, two, true})};
}

// A player who picks side and starting digit at random.
double average_opening(const BothSides& solved) {
  double sum = 0;
  for (const Solved& side : solved) {
    for (double chance : side.by_start) sum += chance;
  }
  return sum / 20;
}

// Player one's best chance over every side and starting digit, and every
// choice that reaches it, as "even 3, 5; odd 8".
struct Best {
  double chance = 0;
  std::string choices;
};

Best best_opening(const BothSides& solved) {
  Best best;
  for (const Solved& side : solved) {
    best.chance = std::max(best.chance, *std::max_element(side.by_start.begin(), side.by_start.end()));
  }
  for (int side = 1; side >= 0; --side) {
    std::string digits;
    for (std::size_t digit = 0; digit < 10; ++digit) {
      if (solved[static_cast<std::size_t>(side)].by_start[digit] < best.chance - 1e-12) continue;
      digits += (digits.empty() ? "" : ", ") + std::to_string(digit);
    }
    if (digits.empty()) continue;
    best.choices += (best.choices.empty() ? "" : "; ") + side_name(side == 1) + " " + digits;
  }
  return best;
}

struct Totals {
  std::size_t positions = 0;
  std::size_t largest = 0;
  double seconds = 0;
  int searches = 0;
  std::string rows;  // one Markdown row per pair of seats
  void add(Strategy one, Strategy two, const BothSides& solved) {
    for (const Solved& side : solved) {
      positions += side.positions;
      largest = std::max(largest, side.positions);
      seconds += side.seconds;
      ++searches;
    }
    char row[200];
    std::snprintf(row, sizeof row, "| %s | %s | %zu | %zu | %.1f s |\n", std::string(strategy_name(one)).c_str(),
                  std::string(strategy_name(two)).c_str(), solved[1].positions, solved[0].positions,
                  solved[0].seconds + solved[1].seconds);
    rows += row;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const long long games = argc > 1 ? std::atoll(argv[1]) : 100000;
  if (games < 1) {
    std::fprintf(stderr, "usage: %s [games per pairing]\n", argv[0]);
    return 2;
  }

  // Simulation.
  std::array<std::array<Simulated, 3>, kPlayers.size()> simulated{};
  const Clock::time_point simulation_start = Clock::now();
  for (std::size_t p = 0; p < kPlayers.size(); ++p) {
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
      Simulated& tally = simulated[p][l];
      const std::uint64_t pairing = p * kLevels.size() + l;
      for (long long game = 0; game < games; ++game) {
        GameDraws draws = game_draws(pairing, static_cast<std::uint64_t>(game));
        tally.wins += player_one_wins(kPlayers[p], kLevels[l], draws) ? 1 : 0;
        ++tally.games;
      }
    }
  }
  const double simulation_seconds = seconds_since(simulation_start);
  const double total_games = static_cast<double>(games) * kPlayers.size() * kLevels.size();

  // The solve.
  Totals totals;
  const BothSides perfect = solve_both_sides(Strategy::perfect, Strategy::perfect);
  totals.add(Strategy::perfect, Strategy::perfect, perfect);
  std::array<BothSides, 3> best_against{};
  for (std::size_t l = 0; l < kLevels.size(); ++l) {
    best_against[l] = solve_both_sides(Strategy::perfect, monkey_strategy(kLevels[l]));
    totals.add(Strategy::perfect, monkey_strategy(kLevels[l]), best_against[l]);
  }
  std::array<std::array<double, 3>, kPlayers.size()> exact{};
  for (std::size_t p = 0; p < kPlayers.size(); ++p) {
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
      const BothSides solved = solve_both_sides(kPlayers[p], monkey_strategy(kLevels[l]));
      totals.add(kPlayers[p], monkey_strategy(kLevels[l]), solved);
      exact[p][l] = average_opening(solved);
    }
  }

  std::printf("## Player one's win rate against each level, simulated\n\n");
  std::printf("Player one picks side and starting digit at random. %lld games per pairing, "
              "95 %% confidence interval.\n\n", games);
  std::printf("| Player one plays | Blindfolded Monkey | Monkey with an Eye Patch | Barrel of Monkeys |\n");
  std::printf("|---|---|---|---|\n");
  for (std::size_t p = 0; p < kPlayers.size(); ++p) {
    std::printf("| %s |", std::string(strategy_name(kPlayers[p])).c_str());
    for (const Simulated& tally : simulated[p]) {
      std::printf(" %.2f ± %.2f %% |", 100 * tally.rate(), 100 * tally.half_width());
    }
    std::printf("\n");
  }
  std::printf("\n%.0f games in %.2f s on one core: %.0f games/s, %.0f ns a move (nine moves a game, "
              "random start included).\n\n",
              total_games, simulation_seconds, total_games / simulation_seconds,
              1e9 * simulation_seconds / (9 * total_games));

  std::printf("## The simulation against the exact expectation\n\n");
  std::printf("| Player one plays | Monkey | Simulated | Exact | z | Inside the 95 %% interval |\n");
  std::printf("|---|---|---|---|---|---|\n");
  int inside = 0;
  bool agrees = true;
  for (std::size_t p = 0; p < kPlayers.size(); ++p) {
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
      const Simulated& tally = simulated[p][l];
      const double expected = exact[p][l];
      const double spread = std::sqrt(expected * (1 - expected) / static_cast<double>(tally.games));
      const double z = (tally.rate() - expected) / spread;
      const bool within = std::fabs(tally.rate() - expected) <= tally.half_width();
      inside += within ? 1 : 0;
      agrees = agrees && std::fabs(z) <= kZFamily;
      std::printf("| %s | %s | %s | %.3f %% | %+.2f | %s |\n", std::string(strategy_name(kPlayers[p])).c_str(),
                  std::string(strategy_name(monkey_strategy(kLevels[l]))).c_str(), percent(tally.rate()).c_str(),
                  100 * expected, z, within ? "yes" : "no");
    }
  }
  std::printf("\n%d of 15 exact figures lie inside the simulated 95 %% interval (about 1 in 20 may fall "
              "outside by chance). Check, each |z| at most %.2f: %s.\n\n",
              inside, kZFamily, agrees ? "PASS" : "FAIL");

  std::printf("## The game solved\n\n");
  std::printf("Winner with perfect play on both sides, and player one's best chance against each "
              "level (exact expectation over the Monkey's draws).\n\n");
  std::printf("| Player one's side | Starting digit | Perfect play | Best vs Blindfolded | Best vs Eye Patch | "
              "Best vs Barrel |\n");
  std::printf("|---|---|---|---|---|---|\n");
  bool first_seat_forces = false;
  for (int side = 1; side >= 0; --side) {
    const auto s = static_cast<std::size_t>(side);
    for (std::size_t digit = 0; digit < 10; ++digit) {
      const bool one_wins = perfect[s].by_start[digit] == 1.0;
      first_seat_forces = first_seat_forces || one_wins;
      std::printf("| %s | %zu | %s |", side_name(side == 1).c_str(), digit,
                  one_wins ? "player one" : "player two");
      for (const BothSides& level : best_against) std::printf(" %s |", percent(level[s].by_start[digit]).c_str());
      std::printf("\n");
    }
  }
  std::printf("\nPlayer one can force a win: %s.\n\n", first_seat_forces ? "yes" : "no");
  std::printf("| Monkey | Player one's best side and starting digits | Best win rate |\n|---|---|---|\n");
  for (std::size_t l = 0; l < kLevels.size(); ++l) {
    const Best best = best_opening(best_against[l]);
    std::printf("| %s | %s | %s |\n", std::string(strategy_name(monkey_strategy(kLevels[l]))).c_str(),
                best.choices.c_str(), percent(best.chance).c_str());
  }

  std::printf("\n## The solve\n\n");
  std::printf("Each search covers all ten starting digits for one side, memoised on the digits left "
              "and the exact double (whose move follows from the count); a position is counted once "
              "it has a move left.\n\n");
  std::printf("| Player one | Player two | Positions, one even | Positions, one odd | Time |\n");
  std::printf("|---|---|---|---|---|\n%s\n", totals.rows.c_str());
  std::printf("%d searches, %zu positions in all, at most %zu in one search, %.1f s on one core.\n",
              totals.searches, totals.positions, totals.largest, totals.seconds);
  return agrees ? 0 : 1;
}
