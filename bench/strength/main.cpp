// Prints, as Markdown, how strong each level of the Monkey is: simulated
// games of five strategies in player one's seat against each level, the game
// solved for perfect play and for the best a player can do against each
// level, and a check that the simulations agree with the exact figures.
// Every game and every search runs on the game's own rules and Monkey.
//
// Usage: tq_strength_table [games per pairing] [--rand-max N]
//   games per pairing: 100000 unless given
//   --rand-max N: the Monkey's draws are uniform on 0..N, N + 1 a power of
//   two (default this C runtime's RAND_MAX; 32767 is the Windows build's)

#include "strength/figures.hpp"
#include "strength/play.hpp"
#include "strength/solver.hpp"

#include "rules/arithmetic.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kZ95 = 1.959964;
// Fifteen pairings are compared at once: each is held to the 1 - 0.05/15
// level, so that all of them agreeing by chance alone is 95 % likely.
constexpr double kZFamily = 2.935199;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time this program has used: on a busy machine the wall
// clock counts other programs' turns too.
double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

std::string side_name(bool even) { return even ? "even" : "odd"; }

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

struct Options {
  long long games = 100000;
  long long draw_values = kGameDrawValues;
};

// [games per pairing] [--rand-max N]: false when the words make no sense.
bool read_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    char* end = nullptr;
    if (word == "--rand-max" && i + 1 < argc) {
      options.draw_values = std::strtoll(argv[++i], &end, 10) + 1;
      if (*end != '\0' || !is_draw_range(options.draw_values)) return false;
    } else {
      options.games = std::strtoll(argv[i], &end, 10);
      if (*end != '\0' || options.games < 1) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!read_options(argc, argv, options)) {
    std::fprintf(stderr, "usage: tq_strength_table [games per pairing] [--rand-max N]\n");
    return 2;
  }
  const long long games = options.games;

  // Simulation.
  std::array<std::array<Simulated, 3>, compared_players.size()> simulated{};
  const Clock::time_point simulation_start = Clock::now();
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      Simulated& tally = simulated[p][l];
      const std::uint64_t pairing = p * compared_levels.size() + l;
      for (long long game = 0; game < games; ++game) {
        GameDraws draws = game_draws(pairing, static_cast<std::uint64_t>(game), options.draw_values);
        tally.wins += player_one_wins(compared_players[p], compared_levels[l], draws) ? 1 : 0;
        ++tally.games;
      }
    }
  }
  const double simulation_seconds = seconds_since(simulation_start);
  const double total_games = static_cast<double>(games) * compared_players.size() * compared_levels.size();

  // The solve: every pairing on both sides, over one graph of the game.
  const Clock::time_point graph_start = Clock::now();
  const double graph_cpu_start = cpu_seconds();
  const GameGraph graph = whole_game_graph();
  const double graph_seconds = seconds_since(graph_start);
  const double graph_cpu = cpu_seconds() - graph_cpu_start;
  const Clock::time_point solve_start = Clock::now();
  const double solve_cpu_start = cpu_seconds();
  const SolvedTable table = solve_table(graph, options.draw_values);
  const double solve_seconds = seconds_since(solve_start);
  const double solve_cpu = cpu_seconds() - solve_cpu_start;
  const std::vector<Seats>& seats = table.seats;
  const BothSides perfect = table.of(Strategy::perfect, Strategy::perfect);
  std::array<BothSides, 3> best_against{};
  for (std::size_t l = 0; l < compared_levels.size(); ++l) best_against[l] = table.of(Strategy::perfect, monkey_strategy(compared_levels[l]));
  std::array<std::array<double, 3>, compared_players.size()> exact{};
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      exact[p][l] = average_opening(table.of(compared_players[p], monkey_strategy(compared_levels[l])));
    }
  }

  if (options.draw_values != kGameDrawValues) {
    std::printf("The Monkey's draws are uniform on 0..%lld here, not on this C runtime's 0..%lld.\n\n",
                options.draw_values - 1, kGameDrawValues - 1);
  }
  std::printf("## Player one's win rate against each level, simulated\n\n");
  std::printf("Player one picks side and starting digit at random. %lld games per pairing, "
              "95 %% confidence interval.\n\n", games);
  std::printf("| Player one plays | Blindfolded Monkey | Monkey with an Eye Patch | Barrel of Monkeys |\n");
  std::printf("|---|---|---|---|\n");
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    std::printf("| %s |", std::string(strategy_name(compared_players[p])).c_str());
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
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      const Simulated& tally = simulated[p][l];
      const double expected = exact[p][l];
      const double spread = std::sqrt(expected * (1 - expected) / static_cast<double>(tally.games));
      const double z = (tally.rate() - expected) / spread;
      const bool within = std::fabs(tally.rate() - expected) <= tally.half_width();
      inside += within ? 1 : 0;
      agrees = agrees && std::fabs(z) <= kZFamily;
      std::printf("| %s | %s | %s | %.3f %% | %+.2f | %s |\n", std::string(strategy_name(compared_players[p])).c_str(),
                  std::string(strategy_name(monkey_strategy(compared_levels[l]))).c_str(), percent(tally.rate()).c_str(),
                  100 * expected, z, within ? "yes" : "no");
    }
  }
  std::printf("\n%d of 15 exact figures lie inside the simulated 95 %% interval (about 1 in 20 may fall "
              "outside by chance). Check, each |z| at most %.2f: %s.\n\n",
              inside, kZFamily, agrees ? "PASS" : "FAIL");

  std::printf("## The game solved\n\n");
  std::printf("Player one picks the side and the starting digit; player two, the Monkey's seat, makes "
              "move 1, the first move after that digit, and every odd move to move 9. The winner with "
              "perfect play on both seats, and player one's best chance against each level (exact "
              "expectation over the Monkey's draws).\n\n");
  std::printf("| Player one's side | Starting digit | Winner with perfect play | Best vs Blindfolded | "
              "Best vs Eye Patch | Best vs Barrel |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (int side = 1; side >= 0; --side) {
    const auto s = static_cast<std::size_t>(side);
    for (std::size_t digit = 0; digit < 10; ++digit) {
      std::printf("| %s | %zu | %s |", side_name(side == 1).c_str(), digit,
                  perfect[s][digit] == 1.0 ? "player one" : "player two");
      for (const BothSides& level : best_against) std::printf(" %s |", percent(level[s][digit]).c_str());
      std::printf("\n");
    }
  }
  const std::string forced = forced_wins(perfect);
  if (forced.empty()) {
    std::printf("\nWhatever side and starting digit player one picks, perfect play by player two wins.\n\n");
  } else {
    std::printf("\nWith perfect play on both seats, player one wins by picking side and starting digit "
                "%s, although player two makes move 1; with any other pick player two wins.\n\n",
                forced.c_str());
  }
  std::printf("| Monkey | Player one's best side and starting digits | Best win rate |\n|---|---|---|\n");
  for (std::size_t l = 0; l < compared_levels.size(); ++l) {
    const Best best = best_opening(best_against[l]);
    std::printf("| %s | %s | %s |\n", std::string(strategy_name(monkey_strategy(compared_levels[l]))).c_str(),
                best.choices.c_str(), percent(best.chance).c_str());
  }

  std::printf("\n## The solve\n\n");
  std::printf("Every position reachable from the ten starting digits is found once, layer by layer on "
              "the digits left, told apart by the exact double of its number; then the %zu pairs of "
              "seats and sides are solved over them from the final numbers back, %zu to a pass.\n\n",
              seats.size(), seats_per_pass);
  std::printf("| Measure | Figure |\n|---|---|\n");
  std::printf("| Positions with a move left | %zu |\n", positions_with_a_move(graph));
  std::printf("| Final numbers | %zu |\n", graph.final_even.size());
  std::printf("| Views (digits left, parity of each move's result) | %zu |\n", graph.views.size());
  std::printf("| Finding the positions | %.1f s processor time (%.1f s on the clock) |\n", graph_cpu, graph_seconds);
  std::printf("| Solving %zu pairs of seats and sides | %.1f s processor time (%.1f s on the clock) |\n",
              seats.size(), solve_cpu, solve_seconds);
  std::printf("\nThe solve took %.1f s of processor time on one core (%.1f s on the clock).\n",
              graph_cpu + solve_cpu, graph_seconds + solve_seconds);
  return agrees ? 0 : 1;
}
