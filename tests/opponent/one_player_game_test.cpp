// Whole one-player games through play_game, one per level: the Monkey moves
// right after the starting digit and after every human move, five times.

#include "app/game.hpp"
#include "app/main_loop.hpp"
#include "opponent/choice.hpp"
#include "rules/arithmetic.hpp"
#include "rules/display.hpp"
#include "support/fake_platform.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct PlannedGame {
  std::string input;                // every key and line the human gives
  std::vector<std::string> monkey;  // the Monkey's "+4"-style moves, in order
  double final_number;
};

int lowest_available(const NumberPool& pool) {
  int digit = 0;
  while (!is_available(pool, digit)) ++digit;
  return digit;
}

// Works the game out ahead on rand()'s sequence as it stands, so the script
// can hold the human's moves: Ann plays even and always adds her lowest
// digit. The caller seeds rand() again before the game itself is played.
PlannedGame plan_game(int level, int starting_digit) {
  PlannedGame plan{"1Ann\n" + std::to_string(level) + "e " + std::to_string(starting_digit), {}, 0};
  NumberPool pool;
  pool.fill(1);
  mark_used(pool, starting_digit);
  double number = starting_digit;
  for (;;) {
    const MonkeyMove move = choose_move(level, number, pool, true, std::rand).move;
    mark_used(pool, move.digit);
    number = moved_number(number, move.operator_character, move.digit);
    plan.monkey.push_back(std::string(1, move.operator_character) + std::to_string(move.digit));
    plan.input += "k";  // the Monkey's pause
    if (all_used(pool)) break;
    const int digit = lowest_available(pool);
    mark_used(pool, digit);
    number = moved_number(number, '+', digit);
    plan.input += "+" + std::to_string(digit);
  }
  plan.input += "k";  // the final result's pause
  plan.final_number = number;
  return plan;
}

std::vector<std::string> monkey_moves_shown(const std::string& transcript) {
  const std::string marker = "The Monkey chooses: ";
  std::vector<std::string> moves;
  for (auto at = transcript.find(marker); at != std::string::npos;
       at = transcript.find(marker, at + 1)) {
    const auto start = at + marker.size();
    moves.push_back(transcript.substr(start, transcript.find('\n', start) - start));
  }
  return moves;
}

class OnePlayerGame : public testing::TestWithParam<int> {};

TEST_P(OnePlayerGame, MonkeyMakesMovesOneThreeFiveSevenAndNine) {
  const int level = GetParam();
  const unsigned seed = 4242u + static_cast<unsigned>(level);
  std::srand(seed);
  const PlannedGame plan = plan_game(level, 7);
  ASSERT_EQ(plan.monkey.size(), 5u);

  GameValues game{};
  prepare_new_game(game);

  std::srand(seed);
  fake::Console console(plan.input);
  play_game(game);
  const std::string transcript = console.transcript();

  EXPECT_EQ(console.unread(), 0u);
  EXPECT_EQ(game.difficulty, level);
  EXPECT_TRUE(all_used(game.pool));
  EXPECT_EQ(monkey_moves_shown(transcript), plan.monkey);
  EXPECT_EQ(game.current_number, plan.final_number);
  EXPECT_EQ(console.count(fake::EventKind::pause), 7u) << "welcome, five Monkey turns, result";

  const bool ann_wins = is_even_value(plan.final_number);
  const std::string result = "The final number is " + format_number(plan.final_number) + ".\n" +
                             (ann_wins ? "The final number is even.\nAnn is the winner!\n"
                                       : "The final number is odd.\nThe Monkey is the Winner!\n");
  EXPECT_NE(transcript.find(result + "Press any key to continue . . . \n\f"), std::string::npos)
      << transcript.substr(transcript.size() > 400 ? transcript.size() - 400 : 0);
}

// A second game in the same run starts afresh: its first Monkey turn opens
// like the first game's, with no recap of a human move (the last one of the
// game before).
TEST(OnePlayerGames, TheSecondGameOpensLikeTheFirst) {
  const unsigned seed = 2024u;
  std::srand(seed);
  const PlannedGame first = plan_game(2, 7);
  const PlannedGame second = plan_game(2, 4);
  std::srand(seed);
  fake::Console console("2" + first.input + "2" + second.input + "3");
  EXPECT_EQ(run_main_loop(), 0);
  const std::string transcript = console.transcript();
  EXPECT_EQ(console.unread(), 0u);
  EXPECT_EQ(monkey_moves_shown(transcript).size(), 10u);

  const std::string turn = "It is the Monkey's turn!";
  const std::size_t first_turn = transcript.find(turn);
  std::size_t sixth_turn = first_turn;
  for (int turns = 1; turns < 6 && sixth_turn != std::string::npos; ++turns) sixth_turn = transcript.find(turn, sixth_turn + 1);
  ASSERT_NE(sixth_turn, std::string::npos);
  const std::size_t before = 120;
  ASSERT_GT(first_turn, before);
  EXPECT_EQ(transcript.substr(sixth_turn - before, before), transcript.substr(first_turn - before, before));
}

INSTANTIATE_TEST_SUITE_P(Monkey, OnePlayerGame, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return case_names::spelt("level " + std::to_string(info.param));
                         });

}  // namespace
