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

#include "strength/table.hpp"

#include <cstdio>

int main(int argc, char** argv) {
  TableOptions options;
  if (!read_table_options(argc, argv, options)) {
    std::fprintf(stderr, "usage: tq_strength_table [games per pairing] [--rand-max N]\n");
    return 2;
  }
  const Simulations simulated = simulate(options.games, options.draw_values);
  const Solved solved = solve(options.draw_values);
  const bool agrees = print_table(stdout, simulated, solved, options.draw_values);
  // A table that could not be written whole is no table: say so, and fail.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::perror("tq_strength_table: writing the table");
    return 1;
  }
  return agrees ? 0 : 1;
}
