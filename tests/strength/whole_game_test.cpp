// The whole game, solved as the strength table solves it: every pairing the
// table shows, on both sides, in one call over one graph of the ten starting
// digits. What the README and the manual page publish is pinned here, to
// the digit the table prints, so a fault that moves a figure fails a test;
// and the table itself, printed from this one solve, is the committed one.
// The draws are glibc's (0..2^31-1), the range the published figures were
// printed with, whatever C runtime runs the test.

#include "support/case_names.hpp"
#include "strength/figures.hpp"
#include "strength/play.hpp"
#include "strength/solver.hpp"
#include "strength/table.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr long long published_draw_values = 2147483648LL;

// Built and solved once: the whole game has millions of positions.
const Solved& whole_game_solved() {
  static const Solved solved = solve(published_draw_values);
  return solved;
}

const SolvedTable& published_table() { return whole_game_solved().table; }

// Neither random play nor the Blindfolded Monkey looks at parity, so the
// final number is even exactly as often whichever side player one picked:
// player one's two sides win together exactly once in every game.
TEST(WholeGame, RandomPlayAgainstTheBlindfoldedMonkeyIsACoinToss) {
  const BothSides both = published_table().of(Strategy::random, Strategy::blindfolded);
  EXPECT_NEAR(average_opening(both), 0.5, 1e-12);
  for (std::size_t digit = 0; digit < 10; ++digit) {
    EXPECT_NEAR(both[0][digit] + both[1][digit], 1.0, 1e-12) << "starting digit " << digit;
  }
}

// With perfect play on both seats, a win is a certainty for one of them:
// every chance is exactly 0 or 1.
TEST(WholeGame, PerfectPlayOnBothSeatsDecidesEveryOpening) {
  const BothSides both = published_table().of(Strategy::perfect, Strategy::perfect);
  for (const auto& side : both) {
    for (double chance : side) EXPECT_TRUE(chance == 0.0 || chance == 1.0) << chance;
  }
  EXPECT_EQ(forced_wins(both), "even 3, 5, 7, 9");
}

struct Published {
  Strategy one;
  Strategy two;
  std::string win_rate;  // a random side and starting digit, as the table prints it
};

void PrintTo(const Published& row, std::ostream* out) {
  *out << strategy_name(row.one) << "_vs_" << strategy_name(row.two);
}

class PublishedWinRate : public testing::TestWithParam<Published> {};

TEST_P(PublishedWinRate, IsWhatTheTablePrints) {
  const Published& row = GetParam();
  EXPECT_EQ(percent(average_opening(published_table().of(row.one, row.two))), row.win_rate);
}

// The README and the manual page round these to a tenth of a percent.
const Published kWinRates[] = {
    {Strategy::random, Strategy::blindfolded, "50.000 %"},
    {Strategy::random, Strategy::eye_patch, "12.844 %"},
    {Strategy::random, Strategy::barrel, "6.657 %"},
    {Strategy::greedy, Strategy::blindfolded, "74.781 %"},
    {Strategy::greedy, Strategy::eye_patch, "62.514 %"},
    {Strategy::greedy, Strategy::barrel, "22.046 %"},
    {Strategy::blindfolded, Strategy::eye_patch, "12.844 %"},
    {Strategy::eye_patch, Strategy::blindfolded, "75.076 %"},
    {Strategy::eye_patch, Strategy::eye_patch, "58.681 %"},
    {Strategy::eye_patch, Strategy::barrel, "21.405 %"},
    {Strategy::barrel, Strategy::blindfolded, "68.860 %"},
    {Strategy::barrel, Strategy::eye_patch, "23.111 %"},
    {Strategy::barrel, Strategy::barrel, "20.945 %"},
};

INSTANTIATE_TEST_SUITE_P(Table, PublishedWinRate, testing::ValuesIn(kWinRates),
                         case_names::printed<Published>);

struct BestPlay {
  Strategy monkey;
  std::string chance;
  std::string openings;
};

void PrintTo(const BestPlay& row, std::ostream* out) { *out << "best_vs_" << strategy_name(row.monkey); }

class PublishedBestPlay : public testing::TestWithParam<BestPlay> {};

TEST_P(PublishedBestPlay, WinsEveryGameWithTheseOpenings) {
  const BestPlay& row = GetParam();
  const Best best = best_opening(published_table().of(Strategy::perfect, row.monkey));
  EXPECT_EQ(percent(best.chance), row.chance);
  EXPECT_EQ(best.choices, row.openings);
}

const BestPlay kBestPlay[] = {
    {Strategy::blindfolded, "100 %", "even 3, 5, 7, 9"},
    {Strategy::eye_patch, "100 %", "even 0, 1, 2, 3, 4, 5, 6, 7, 8, 9"},
    {Strategy::barrel, "100 %", "even 0, 1, 2, 3, 4, 5, 6, 7, 8, 9; odd 3, 4, 8"},
};

INSTANTIATE_TEST_SUITE_P(Table, PublishedBestPlay, testing::ValuesIn(kBestPlay),
                         case_names::printed<BestPlay>);

// The best opening that falls short of a certain win: one figure of the
// table's column that the README does not round away.
TEST(WholeGame, BestOddOpeningAgainstTheBlindfoldedMonkeyStartsWith8) {
  const BothSides both = published_table().of(Strategy::perfect, Strategy::blindfolded);
  EXPECT_EQ(percent(both[0][8]), "99.908 %");
  EXPECT_EQ(percent(both[0][0]), "98.519 %");
}

// Only the times differ from run to run: every number on their lines reads N.
std::string with_times_masked(const std::string& table) {
  static const std::regex timed("games/s|processor time|on the clock");
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  std::istringstream lines(table);
  std::string masked;
  for (std::string line; std::getline(lines, line);) {
    masked += std::regex_search(line, timed) ? std::regex_replace(line, number, "N") : line;
    masked += '\n';
  }
  return masked;
}

// The table as tq_strength_table prints it with 2000 games a pairing, from
// this solve: every figure, the simulated rates (each game comes from its
// own seed, so they repeat) and the check's verdict, against the table it
// printed when the figures were last checked.
TEST(WholeGame, TablePrintsAsWhenItsFiguresWereChecked) {
  const Simulations simulated = simulate(2000, published_draw_values);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  const bool agrees = print_table(out, simulated, whole_game_solved(), published_draw_values);
  std::string printed(static_cast<std::size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  const std::size_t read = std::fread(printed.data(), 1, printed.size(), out);
  std::fclose(out);
  ASSERT_EQ(read, printed.size());
  std::ifstream committed_file(STRENGTH_TABLE_TRANSCRIPT);
  ASSERT_TRUE(committed_file) << STRENGTH_TABLE_TRANSCRIPT;
  const std::string committed{std::istreambuf_iterator<char>(committed_file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(with_times_masked(printed), committed);
  EXPECT_TRUE(agrees);
}

}  // namespace
