/*
 * Plays games against a scripted console and compares the transcript, the unread keys and the
 * game's values with what is expected. A test builds its fake::Console from the keys first, runs
 * the game on it, and only then reads the transcript. The full two-player screen text is assembled
 * from the table of turns, while the keys that produce it come from two_player_game_keys, so the
 * two have to change together. Tests that need only the start of a game let the input run out,
 * expect fake::EndOfInput, and then look at the values the game had reached.
 */
#include "app/game.hpp"
#include "app/main_loop.hpp"
#include "screens.hpp"
#include "support/fake_platform.hpp"
#include "typed_keys.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The main loop's values as it hands them to a new game, after a game that
// left its own in the values the game sets for itself.
GameValues new_game() {
  GameValues game{};
  // In the pool 0 marks a digit as used, so prepare_new_game has to make all ten available again
  // or no starting digit could be taken.
  game.pool.fill(0);
  game.current_number = -99;
  game.previous_number = -99;
  game.last_operator = '?';
  game.last_digit = -99;
  // The two-player test expects difficulty 0 after its game, so this 3 must be gone by then.
  game.difficulty = 3;
  game.player_one_to_move = true;
  game.computer_has_moved = 5;
  prepare_new_game(game);
  return game;
}

// announced_players searches for this same wording, so a change here has to be made there too.
std::string announcement(const std::string& name, const std::string& side) {
  return name + ", it's your turn and you're trying to make it " + side + "!\n";
}

// One move as the screen shows it. `current` is the number before the move, so it repeats the
// result of the row above, and `parity` belongs to that number, not to the player: Ann, who is
// even, faces 21 and reads "odd".
struct Turn {
  const char* player;
  const char* side;
  const char* current;
  const char* parity;
  const char* available;
  const char* attempts;  // what the move prompts show: keys and refusals
  const char* equation;  // nullptr after the last move
};

// Bob (odd) against Ann (even) from the starting digit 7, with one refused
// move; Bob wins with 16.5.
const Turn two_player_turns[] = {
    {"Bob", "odd", "7", "odd", "0 1 2 3 4 5 6 8 9 ", "*3", "7 * 3 = 21"},
    {"Ann", "even", "21", "odd", "0 1 2 4 5 6 8 9 ", "+1", "21 + 1 = 22"},
    {"Bob", "odd", "22", "even", "0 2 4 5 6 8 9 ",
     "*3\nThat number has already been chosen!\n"
     "Please enter an operator, and then an available number: -2",
     "22 - 2 = 20"},
    {"Ann", "even", "20", "even", "0 4 5 6 8 9 ", "/4", "20 / 4 = 5"},
    {"Bob", "odd", "5", "odd", "0 5 6 8 9 ", "+5", "5 + 5 = 10"},
    {"Ann", "even", "10", "even", "0 6 8 9 ", "*6", "10 * 6 = 60"},
    {"Bob", "odd", "60", "even", "0 8 9 ", "/8", "60 / 8 = 7.5"},
    {"Ann", "even", "7.5", "odd", "0 9 ", "+9", "7.5 + 9 = 16.5"},
    {"Bob", "odd", "16.5", "odd", "0 ", "-0", nullptr},
};

// Names typed at the two name questions are not in the expected text, while single keys such as 2,
// e and the refused x are. The text before the loop ends with a header, which is the top of the
// first turn's screen.
std::string expected_two_player_game() {
  std::string text = screens::header + "How many players are there? (1/2) 2\n" + screens::header +
                     "Player One, What is your first name?  " + screens::header +
                     "Next player, what is your first name? " + screens::header + screens::header +
                     "Ann, would you like to be even or odd (e/o)? e\n" + screens::header +
                     "\tWelcome to tallyquibble!\n"
                     "\tAnn, you are playing against Bob.\n"
                     "\tSince Ann is even,  Bob is odd!!!!\n" +
                     screens::pause + screens::header +
                     "The available choices are: 0 1 2 3 4 5 6 7 8 9 \n"
                     "Ann, please enter a number to start: x\n"
                     "Invalid Number! Enter a valid number:\n"
                     "7\n" +
                     screens::header;
  for (const Turn& turn : two_player_turns) {
    text += announcement(turn.player, turn.side);
    text += std::string("The current number is: ") + turn.current + "\n";
    text += std::string("The number is ") + turn.parity + ".\n";
    text += std::string("The available choices are: ") + turn.available + "\n\n";
    text += std::string("Please enter an operator, and then an available number: ") + turn.attempts + "\n\n";
    // An equation opens the screen of the next turn. The last move has no next turn, so its row
    // holds nullptr and the final result's header follows directly.
    if (turn.equation) text += screens::header + turn.equation + "\n";
  }
  return text + screens::header +
         "The final number is 16.5.\n"
         "The final number is odd.\n"
         "Bob is the Winner!\n" +
         screens::pause + "\f";
}

// The piped two-player game's keys, less the menu's choice before the game
// and the Quit after it, which are the main loop's.
const std::string two_player_keys{two_player_game_keys.substr(1, two_player_game_keys.size() - 2)};

// The closing checks show that the game took exactly the keys it was given and used up all ten
// digits. The last move is "-0", so the number stays at 16.5.
TEST(TwoPlayerGame, IsPlayedTurnByTurnExactlyAsOnTheScreen) {
  fake::Console console(two_player_keys);
  GameValues game = new_game();
  play_game(game);
  EXPECT_EQ(console.transcript(), expected_two_player_game());
  EXPECT_EQ(console.unread(), 0u);
  EXPECT_EQ(game.pool, (NumberPool{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(game.current_number, 16.5);
  EXPECT_EQ(game.difficulty, 0);
}

// The keys before the digit are 2 for two players, the two names with their Enter, e for the side
// and a space for the pause. No Enter follows the digit, so the game can only go on if it takes
// the key at once.
TEST(StartingDigit, EveryDigitIsTakenAtOnceAndUsedUp) {
  for (char key = '0'; key <= '9'; ++key) {
    // The game is abandoned at the first move prompt by running out of input.
    fake::Console console(std::string("2A\nB\ne ") + key);
    GameValues game = new_game();
    EXPECT_THROW(play_game(game), fake::EndOfInput);
    const int digit = key - '0';
    EXPECT_EQ(game.last_digit, digit);
    EXPECT_FALSE(is_available(game.pool, digit));
    EXPECT_EQ(game.current_number, digit);
    // Exactly one used digit shows that the starting number was marked and that nothing remained
    // used from the values new_game filled in.
    EXPECT_EQ(std::count(game.pool.begin(), game.pool.end(), 0), 1);
    EXPECT_NE(console.transcript().find(std::string("start: ") + key + "\n\f"), std::string::npos);
  }
}

TEST(StartingDigit, OtherKeysAreRefusedWithoutRepeatingThePrompt) {
  // '/' and ':' stand just before '0' and just after '9'.
  fake::Console console("2A\nB\ne /:a\r5");
  GameValues game = new_game();
  EXPECT_THROW(play_game(game), fake::EndOfInput);
  const std::string refusal = "Invalid Number! Enter a valid number:\n";
  // The carriage return is refused like the others but shows no character, so only a newline
  // stands between the refusal of "a" and its own. The prompt would break this unbroken run if it
  // were repeated.
  EXPECT_NE(console.transcript().find("start: /\n" + refusal + ":\n" + refusal + "a\n" + refusal + "\n" + refusal +
                                      "5\n"),
            std::string::npos);
  EXPECT_EQ(game.last_digit, 5);
}

// `lines` is only the part between the header and the pause; the test adds those around it.
struct FinalCase {
  double number;
  bool player_one_even;
  const char* lines;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside FinalCase. The
// side is printed as well as the number because 21 and 6 each appear twice, once for each side.
void PrintTo(const FinalCase& result, std::ostream* out) {
  *out << result.number << (result.player_one_even ? " player one even" : " player one odd");
}

class FinalResult : public testing::TestWithParam<FinalCase> {};

// The single space answers the pause at the end. Player one is announced as "winner" and the
// second player as "Winner", and the expected lines keep that difference.
TEST_P(FinalResult, NamesTheSideWhoseParityTheNumberHas) {
  const FinalCase& result = GetParam();
  fake::Console console(" ");
  show_final_result(result.number, result.player_one_even, "Ann", "The Monkey");
  EXPECT_EQ(console.transcript(), screens::header + result.lines + screens::pause + "\f");
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FinalResult,
    testing::Values(
        FinalCase{21, false, "The final number is 21.\nThe final number is odd.\nAnn is the winner!\n"},
        FinalCase{21, true, "The final number is 21.\nThe final number is odd.\nThe Monkey is the Winner!\n"},
        FinalCase{6, true, "The final number is 6.\nThe final number is even.\nAnn is the winner!\n"},
        FinalCase{6, false, "The final number is 6.\nThe final number is even.\nThe Monkey is the Winner!\n"},
        FinalCase{7.4, true, "The final number is 7.4.\nThe final number is even.\nAnn is the winner!\n"},
        FinalCase{-2.3, true, "The final number is -2.3.\nThe final number is odd.\nThe Monkey is the Winner!\n"},
        FinalCase{0, true, "The final number is 0.\nThe final number is even.\nAnn is the winner!\n"}),
    case_names::printed<FinalCase>);

// The names on lines that read "NAME, it's your turn and you're trying to
// make it ...", in order; a name is letters and spaces.
std::vector<std::string> announced_players(const std::string& text) {
  constexpr std::string_view turn = ", it's your turn and you're trying to make it ";
  const auto in_a_name = [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  std::vector<std::string> players;
  // `at` is the comma after a name. The search resumes one character later, so the same
  // announcement is not found twice.
  for (std::size_t at = text.find(turn); at != std::string::npos; at = text.find(turn, at + 1)) {
    std::size_t start = at;
    while (start > 0 && in_a_name(text[start - 1])) --start;
    // A name counts only if it is not empty and begins its line: "\nBob, it's your turn..." gives
    // "Bob", while a run of letters stopped by some other character is skipped.
    if (start < at && start > 0 && text[start - 1] == '\n') players.push_back(text.substr(start, at - start));
  }
  return players;
}

// Here 2 at the menu starts each game and 3 quits. The second game gets the same keys as the
// first, so any digit still used or any turn carried over would change its announcements.
TEST(MainLoop, EveryNewGameStartsFreshAndAnnouncesPlayerTwoFirst) {
  const std::string game_keys = std::string("2") + two_player_keys;
  fake::Console console(game_keys + game_keys + "3");
  EXPECT_EQ(run_main_loop(), 0);
  const std::vector<std::string> players = announced_players(console.transcript());
  // Nine moves follow the starting digit, one for each digit left, so the player who moves first
  // also moves last.
  const std::vector<std::string> one_game = {"Bob", "Ann", "Bob", "Ann", "Bob", "Ann", "Bob", "Ann", "Bob"};
  std::vector<std::string> two_games = one_game;
  two_games.insert(two_games.end(), one_game.begin(), one_game.end());
  EXPECT_EQ(players, two_games);
  EXPECT_EQ(console.unread(), 0u);
}

}  // namespace
