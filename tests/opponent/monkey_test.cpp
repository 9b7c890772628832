// The Monkey's turn as the screen shows it, and what it leaves behind.

#include "console/screen.hpp"
#include "opponent/choice.hpp"
#include "opponent/monkey.hpp"
#include "rules/arithmetic.hpp"
#include "support/scripted_draws.hpp"
#include "support/fake_platform.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <ostream>
#include <string>

namespace {

// These tests run computer_turn against a fake console and check both the text shown and the
// values left in TurnState. MonkeyFrame seeds rand() for a chosen draw and compares the whole
// transcript, OutsideTheLevels checks that levels other than 1 to 3 leave screen, state and rand()
// alone, and the last test compares the state before and after random turns. rand() is shared by
// the whole process, so each test seeds it before the turn it plays.
const std::string kPause = "Press any key to continue . . . \n";

// Draws the header into a console of its own, so the frames compare against what draw_header
// really prints instead of a copied text.
std::string header() {
  fake::Console console;
  draw_header();
  return console.transcript();
}

// Seeds rand() so that its first two values give this operator and digit
// draw, as the Monkey takes them.
void seed_rand_for(int operator_code, int digit) {
  // There are only 4 * 10 = 40 operator and digit pairs, so a match normally comes long before the
  // bound.
  for (unsigned seed = 1; seed < 1000000; ++seed) {
    std::srand(seed);
    const int first = std::rand() % 4;
    const int second = std::rand() % 10;
    if (first == operator_code && second == digit) {
      // The trial used up the two values; seeding again puts them back for the Monkey to draw.
      std::srand(seed);
      return;
    }
  }
  // FAIL() returns from this helper only, which must therefore return void; the calling test is
  // marked failed but runs on.
  FAIL() << "no seed gives the draws " << operator_code << ", " << digit;
}

// The values computer_turn works on, as play_game holds them.
struct TurnState {
  double current_number;
  NumberPool pool;
  bool player_one_even;
  bool player_one_to_move;
  char last_operator;
  int last_digit;
  double previous_number;
  int computer_has_moved;
};

// The turn's results come back in `state`, so a test that needs the old values must keep a copy.
void play_turn(int difficulty, TurnState& state) {
  computer_turn(difficulty, state.current_number, state.pool, state.player_one_even,
                state.player_one_to_move, state.last_operator, state.last_digit,
                state.previous_number, state.computer_has_moved);
}

struct FrameCase {
  std::string name;
  int level;
  TurnState state;
  // An index into + - * /, from 0 to 3; the digit draw runs from 0 to 9.
  int operator_draw;
  int digit_draw;
  std::string expected_screen;  // between the first header and the pause
  int expected_digit;
  double expected_number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrameCase.
void PrintTo(const FrameCase& frame, std::ostream* out) { *out << frame.name; }

class MonkeyFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(MonkeyFrame, ShowsTheTurnAndHandsItToPlayerOne) {
  const FrameCase& frame = GetParam();
  const std::string box = header();
  TurnState state = frame.state;
  seed_rand_for(frame.operator_draw, frame.digit_draw);
  // The single key answers the pause; the unread count of 0 below shows that the turn took it.
  fake::Console console("k");
  play_turn(frame.level, state);

  EXPECT_EQ(console.transcript(), box + frame.expected_screen + kPause + box);
  EXPECT_EQ(console.unread(), 0u);

  NumberPool expected_pool = frame.state.pool;
  mark_used(expected_pool, frame.expected_digit);
  EXPECT_EQ(state.pool, expected_pool);
  EXPECT_EQ(state.current_number, frame.expected_number);
  EXPECT_EQ(state.previous_number, frame.state.current_number);
  EXPECT_EQ(state.computer_has_moved, 1);
  EXPECT_TRUE(state.player_one_to_move);
  // The turn leaves last_digit at the human's digit: in the first frame it stays 7 although the
  // Monkey plays 4.
  EXPECT_EQ(state.last_digit, frame.state.last_digit);
}

// In the quotient frame the Monkey needs an odd result from 8. Starting at digit 4 it gets 12, 4,
// 32 and 2, then with 6 it gets 14, 2 and 48, all even, until 8 / 6 = 1.3 succeeds. In the recap
// frame 1 is still available, so level 3 plays +1 whatever was drawn.
const FrameCase kFrames[] = {
    // Example 1: the first turn has no recap; the header is followed at once by the turn.
    {"first_turn_level2",
     2,
     {7, pool_without({7}), true, false, '?', 7, 0, 0},
     2, 4,
     "It is the Monkey's turn!\nThe Monkey chooses: +4\n7 + 4 = 11\n",
     4, 11},
    // Example 7: the human's 11 * 3 = 33 comes first, then an empty line.
    {"later_turn_level3_recap",
     3,
     {33, pool_without({3, 7, 8}), false, false, '*', 3, 11, 1},
     0, 0,
     "11 * 3 = 33\n\nIt is the Monkey's turn!\nThe Monkey chooses: +1\n33 + 1 = 34\n",
     1, 34},
    // The quotient shown is the rounded value the search tested.
    {"later_turn_level2_quotient",
     2,
     {8, pool_of({2, 4, 6}), true, false, '*', 2, 4, 1},
     0, 4,
     "4 * 2 = 8\n\nIt is the Monkey's turn!\nThe Monkey chooses: /6\n8 / 6 = 1.3\n",
     6, 1.3},
    {"later_turn_level1",
     1,
     {12, pool_of({5, 9}), true, false, '+', 9, 3, 1},
     1, 5,
     "3 + 9 = 12\n\nIt is the Monkey's turn!\nThe Monkey chooses: -5\n12 - 5 = 7\n",
     5, 7},
};

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyFrame, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                           return info.param.name;
                         });

class OutsideTheLevels : public testing::TestWithParam<int> {};

TEST_P(OutsideTheLevels, DoesNothingAtAll) {
  const TurnState before{11.5, pool_of({0, 4, 8}), true, false, '-', 4, 15.5, 1};
  TurnState state = before;
  std::srand(5);
  {
    fake::Console console("k");
    play_turn(GetParam(), state);
    EXPECT_EQ(console.transcript(), "");
    EXPECT_TRUE(console.events().empty());
  }
  EXPECT_EQ(state.current_number, before.current_number);
  EXPECT_EQ(state.pool, before.pool);
  EXPECT_EQ(state.player_one_to_move, before.player_one_to_move);
  EXPECT_EQ(state.last_operator, before.last_operator);
  EXPECT_EQ(state.previous_number, before.previous_number);
  EXPECT_EQ(state.computer_has_moved, before.computer_has_moved);
  // Had the turn drawn once, this would be the second value after srand(5), not the first.
  const int next_draw = std::rand();
  std::srand(5);
  EXPECT_EQ(next_draw, std::rand()) << "no random value was drawn";
}

INSTANTIATE_TEST_SUITE_P(Monkey, OutsideTheLevels, testing::Values(0, 4, -1),
                         [](const testing::TestParamInfo<int>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, which rules out the space and the minus sign of "level -1".
                           return case_names::spelt("level " + std::to_string(info.param));
                         });

// Over many positions, through the real rand(): one available digit is spent
// and nothing else in the pool moves, and the number is that move's result.
TEST(MonkeyTurn, SpendsOneAvailableDigitAndAppliesItsMove) {
  // Positions come from this separate engine, so building them takes nothing from the rand()
  // sequence the Monkey draws on.
  std::mt19937 engine(31337);
  std::srand(31337);
  for (int round = 0; round < 1500; ++round) {
    const double number = std::uniform_int_distribution<int>(-300, 3000)(engine) / 10.0;
    // Rounds divisible by 3 are first turns at level 1; the others are later turns at levels 2 and
    // 3.
    TurnState state{number, {}, round % 2 == 0, false, '+', 2, 0, round % 3 == 0 ? 0 : 1};
    for (auto& entry : state.pool) entry = std::bernoulli_distribution(0.4)(engine) ? 1 : 0;
    // Guarantees a digit to play, since the loop above can leave the pool empty.
    state.pool[std::uniform_int_distribution<std::size_t>(0, 9)(engine)] = 1;
    const TurnState before = state;
    {
      fake::Console console("k");
      play_turn(1 + round % 3, state);
    }
    // The digit played has to be found by comparing pools, because last_digit does not report it;
    // last_operator does hold the Monkey's operator.
    int spent = -1;
    for (int digit = 0; digit <= 9; ++digit) {
      if (is_available(state.pool, digit) == is_available(before.pool, digit)) continue;
      ASSERT_EQ(spent, -1) << "round " << round << ": two pool entries changed";
      // The entry changed, so being available before means it is used now; a digit that came back
      // would fail here.
      ASSERT_TRUE(is_available(before.pool, digit)) << "round " << round;
      spent = digit;
    }
    ASSERT_NE(spent, -1) << "round " << round << ": no digit spent";
    ASSERT_FALSE(spent == 0 && (state.last_operator == '*' || state.last_operator == '/'));
    ASSERT_EQ(state.current_number,
              moved_number(before.current_number, state.last_operator, spent));
    ASSERT_EQ(state.previous_number, before.current_number);
    ASSERT_TRUE(state.player_one_to_move);
    ASSERT_EQ(state.computer_has_moved, 1);
  }
}

}  // namespace
