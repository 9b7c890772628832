// How the strength table reads and prints chances, on small made-up
// figures: cheap to run, where the whole game's figures take a solve.

#include "strength/figures.hpp"
#include "strength/table.hpp"
#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Printed {
  double chance;
  std::string text;
};

void PrintTo(const Printed& row, std::ostream* out) { *out << row.text; }

class PercentText : public testing::TestWithParam<Printed> {};

TEST_P(PercentText, ShowsCertaintyOnlyWhenItIsOne) { EXPECT_EQ(percent(GetParam().chance), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Chances, PercentText,
                         testing::Values(Printed{1.0, "100 %"}, Printed{1.0 - 1e-13, "100 %"},
                                         Printed{1.0 - 1e-9, "> 99.999 %"}, Printed{0.5, "50.000 %"},
                                         Printed{0.123456, "12.346 %"}, Printed{1e-9, "< 0.001 %"},
                                         Printed{1e-13, "0 %"}, Printed{0.0, "0 %"}),
                         [](const testing::TestParamInfo<Printed>& info) {
                           return case_names::spelt(std::to_string(info.index) + " " + info.param.text);
                         });

BothSides made_up() {
  BothSides both{};
  both[1] = {0.25, 1.0, 0.5, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0 - 1e-13};  // even
  both[0] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};          // odd
  return both;
}

TEST(TableFigures, ARandomOpeningAveragesAllTwenty) {
  EXPECT_DOUBLE_EQ(average_opening(made_up()), (0.25 + 1 + 0.5 + 1 + (1 - 1e-13) + 1) / 20);
}

// Within 1e-12 of the best is as good: sums of a Monkey's chances differ in
// their last bits. Even comes first, then odd, each side's digits in order.
TEST(TableFigures, TheBestOpeningNamesEveryDigitThatReachesIt) {
  const Best best = best_opening(made_up());
  EXPECT_EQ(best.chance, 1.0);
  EXPECT_EQ(best.choices, "even 1, 3, 9; odd 3");
}

// With no certain win, the best is the highest chance there is, not 1.
TEST(TableFigures, TheBestOpeningShortOfCertaintyIsTheHighestChance) {
  BothSides both{};
  both[1] = {0.1, 0.2, 0.6, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};                  // even
  both[0] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.6 - 1e-13, 0.0, 0.6 - 1e-9, 0.0, 0.0};  // odd
  const Best best = best_opening(both);
  EXPECT_EQ(best.chance, 0.6);
  EXPECT_EQ(best.choices, "even 2; odd 5");
}

TEST(TableFigures, AForcedWinIsExactlyOne) { EXPECT_EQ(forced_wins(made_up()), "even 1, 3; odd 3"); }

TEST(TableFigures, NoForcedWinNamesNothing) { EXPECT_EQ(forced_wins(BothSides{}), ""); }

// Every pairing the table shows: both perfect, a perfect player one against
// each level, then each player against each level.
TEST(TableFigures, PairingsCoverEveryRow) {
  const std::vector<Pairing> pairings = table_pairings();
  ASSERT_EQ(pairings.size(), 1 + compared_levels.size() + compared_players.size() * compared_levels.size());
  EXPECT_EQ(pairings[0].one, Strategy::perfect);
  EXPECT_EQ(pairings[0].two, Strategy::perfect);
  for (std::size_t l = 0; l < compared_levels.size(); ++l) {
    EXPECT_EQ(pairings[1 + l].one, Strategy::perfect);
    EXPECT_EQ(pairings[1 + l].two, monkey_strategy(compared_levels[l]));
  }
  for (std::size_t p = 0; p < compared_players.size(); ++p) {
    for (std::size_t l = 0; l < compared_levels.size(); ++l) {
      const Pairing& pairing = pairings[1 + compared_levels.size() + p * compared_levels.size() + l];
      EXPECT_EQ(pairing.one, compared_players[p]);
      EXPECT_EQ(pairing.two, monkey_strategy(compared_levels[l]));
    }
  }
}

// The table program's words: the games per pairing and the Monkey's draw
// range; anything else is refused, and the program prints its usage.
bool read_words(std::vector<std::string> words, TableOptions& options) {
  std::vector<char*> argv{const_cast<char*>("tq_strength_table")};
  for (std::string& word : words) argv.push_back(word.data());
  return read_table_options(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(TableOptionsRead, GamesAndDrawRange) {
  TableOptions options;
  ASSERT_TRUE(read_words({}, options));
  EXPECT_EQ(options.games, 100000);
  EXPECT_EQ(options.draw_values, kGameDrawValues);
  ASSERT_TRUE(read_words({"2000", "--rand-max", "32767"}, options));
  EXPECT_EQ(options.games, 2000);
  EXPECT_EQ(options.draw_values, 32768);
}

TEST(TableOptionsRead, RefusesWhatMakesNoSense) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"0"}, {"20x"}, {"--rand-max"}, {"--rand-max", "1000"}, {"--rand-max", "7z"}}) {
    TableOptions options;
    EXPECT_FALSE(read_words(words, options)) << words.front();
  }
}

}  // namespace
