// The strength table's steps (table.hpp).

#include "strength/table.hpp"

#include "rules/arithmetic.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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


}  // namespace

Simulations simulate(long long games, long long draw_values) {
  Simulations simulated;
  simulated.games = games;
  const Clock::time_point start = Clock::now();
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      Simulated& tally = simulated.tallies[p][l];
      const std::uint64_t pairing = p * compared_levels.size() + l;
      for (long long game = 0; game < games; ++game) {
        GameDraws draws = game_draws(pairing, static_cast<std::uint64_t>(game), draw_values);
        tally.wins += player_one_wins(compared_players[p], compared_levels[l], draws) ? 1 : 0;
        ++tally.games;
      }
    }
  }
  simulated.seconds = seconds_since(start);
  return simulated;
}

// Every pairing on both sides, over one graph of the game.
Solved solve(long long draw_values) {
  Solved solved;
  const Clock::time_point graph_start = Clock::now();
  const double graph_cpu_start = cpu_seconds();
  solved.graph = whole_game_graph();
  solved.graph_seconds = seconds_since(graph_start);
  solved.graph_cpu = cpu_seconds() - graph_cpu_start;
  const Clock::time_point solve_start = Clock::now();
  const double solve_cpu_start = cpu_seconds();
  solved.table = solve_table(solved.graph, draw_values);
  solved.solve_seconds = seconds_since(solve_start);
  solved.solve_cpu = cpu_seconds() - solve_cpu_start;
  return solved;
}

bool print_table(std::FILE* out, const Simulations& simulated, const Solved& solved, long long draw_values) {
  const double total_games = static_cast<double>(simulated.games) * compared_players.size() * compared_levels.size();
  const std::vector<Seats>& seats = solved.table.seats;
  const BothSides perfect = solved.table.of(Strategy::perfect, Strategy::perfect);
  std::array<BothSides, 3> best_against{};
  for (std::size_t l = 0; l < compared_levels.size(); ++l) best_against[l] = solved.table.of(Strategy::perfect, monkey_strategy(compared_levels[l]));
  std::array<std::array<double, 3>, compared_players.size()> exact{};
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      exact[p][l] = average_opening(solved.table.of(compared_players[p], monkey_strategy(compared_levels[l])));
    }
  }


  if (draw_values != kGameDrawValues) {
    std::fprintf(out, "The Monkey's draws are uniform on 0..%lld here, not on this C runtime's 0..%lld.\n\n",
                draw_values - 1, kGameDrawValues - 1);
  }
  std::fprintf(out, "## Player one's win rate against each level, simulated\n\n");
  std::fprintf(out, "Player one picks side and starting digit at random. %lld games per pairing, "
              "95 %% confidence interval.\n\n", simulated.games);
  std::fprintf(out, "| Player one plays | Blindfolded Monkey | Monkey with an Eye Patch | Barrel of Monkeys |\n");
  std::fprintf(out, "|---|---|---|---|\n");
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    std::fprintf(out, "| %s |", std::string(strategy_name(compared_players[p])).c_str());
    for (const Simulated& tally : simulated.tallies[p]) {
      std::fprintf(out, " %.2f ± %.2f %% |", 100 * tally.rate(), 100 * tally.half_width());
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "\n%.0f games in %.2f s on one core: %.0f games/s, %.0f ns a move (nine moves a game, "
              "random start included).\n\n",
              total_games, simulated.seconds, total_games / simulated.seconds,
              1e9 * simulated.seconds / (9 * total_games));

  std::fprintf(out, "## The simulation against the exact expectation\n\n");
  std::fprintf(out, "| Player one plays | Monkey | Simulated | Exact | z | Inside the 95 %% interval |\n");
  std::fprintf(out, "|---|---|---|---|---|---|\n");
  int inside = 0;
  bool agrees = true;
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      const Simulated& tally = simulated.tallies[p][l];
      const double expected = exact[p][l];
      const double spread = std::sqrt(expected * (1 - expected) / static_cast<double>(tally.games));
      const double z = (tally.rate() - expected) / spread;
      const bool within = std::fabs(tally.rate() - expected) <= tally.half_width();
      inside += within ? 1 : 0;
      agrees = agrees && std::fabs(z) <= kZFamily;
      std::fprintf(out, "| %s | %s | %s | %.3f %% | %+.2f | %s |\n", std::string(strategy_name(compared_players[p])).c_str(),
                  std::string(strategy_name(monkey_strategy(compared_levels[l]))).c_str(), percent(tally.rate()).c_str(),
                  100 * expected, z, within ? "yes" : "no");
    }
  }
  std::fprintf(out, "\n%d of 15 exact figures lie inside the simulated 95 %% interval (about 1 in 20 may fall "
              "outside by chance). Check, each |z| at most %.2f: %s.\n\n",
              inside, kZFamily, agrees ? "PASS" : "FAIL");

  std::fprintf(out, "## The game solved\n\n");
  std::fprintf(out, "Player one picks the side and the starting digit; player two, the Monkey's seat, makes "
              "move 1, the first move after that digit, and every odd move to move 9. The winner with "
              "perfect play on both seats, and player one's best chance against each level (exact "
              "expectation over the Monkey's draws).\n\n");
  std::fprintf(out, "| Player one's side | Starting digit | Winner with perfect play | Best vs Blindfolded | "
              "Best vs Eye Patch | Best vs Barrel |\n");
  std::fprintf(out, "|---|---|---|---|---|---|\n");
  for (int side = 1; side >= 0; --side) {
    const auto s = static_cast<std::size_t>(side);
    for (std::size_t digit = 0; digit < 10; ++digit) {
      std::fprintf(out, "| %s | %zu | %s |", side_name(side == 1).c_str(), digit,
                  perfect[s][digit] == 1.0 ? "player one" : "player two");
      for (const BothSides& level : best_against) std::fprintf(out, " %s |", percent(level[s][digit]).c_str());
      std::fprintf(out, "\n");
    }
  }
  const std::string forced = forced_wins(perfect);
  if (forced.empty()) {
    std::fprintf(out, "\nWhatever side and starting digit player one picks, perfect play by player two wins.\n\n");
  } else {
    std::fprintf(out, "\nWith perfect play on both seats, player one wins by picking side and starting digit "
                "%s, although player two makes move 1; with any other pick player two wins.\n\n",
                forced.c_str());
  }
  std::fprintf(out, "| Monkey | Player one's best side and starting digits | Best win rate |\n|---|---|---|\n");
  for (std::size_t l = 0; l < compared_levels.size(); ++l) {
    const Best best = best_opening(best_against[l]);
    std::fprintf(out, "| %s | %s | %s |\n", std::string(strategy_name(monkey_strategy(compared_levels[l]))).c_str(),
                best.choices.c_str(), percent(best.chance).c_str());
  }

  std::fprintf(out, "\n## The solve\n\n");
  std::fprintf(out, "Every position reachable from the ten starting digits is found once, layer by layer on "
              "the digits left, told apart by the exact double of its number; then the %zu pairs of "
              "seats and sides are solved over them from the final numbers back, %zu to a pass.\n\n",
              seats.size(), seats_per_pass);
  std::fprintf(out, "| Measure | Figure |\n|---|---|\n");
  std::fprintf(out, "| Positions with a move left | %zu |\n", positions_with_a_move(solved.graph));
  std::fprintf(out, "| Final numbers | %zu |\n", solved.graph.final_even.size());
  std::fprintf(out, "| Views (digits left, parity of each move's result) | %zu |\n", solved.graph.views.size());
  std::fprintf(out, "| Finding the positions | %.1f s processor time (%.1f s on the clock) |\n", solved.graph_cpu, solved.graph_seconds);
  std::fprintf(out, "| Solving %zu pairs of seats and sides | %.1f s processor time (%.1f s on the clock) |\n",
              seats.size(), solved.solve_cpu, solved.solve_seconds);
  std::fprintf(out, "\nThe solve took %.1f s of processor time on one core (%.1f s on the clock).\n",
              solved.graph_cpu + solved.solve_cpu, solved.graph_seconds + solved.solve_seconds);
  return agrees;
}

bool read_table_options(int argc, char** argv, TableOptions& options) {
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

