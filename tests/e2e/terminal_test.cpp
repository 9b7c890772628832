// The real game on a pseudo-terminal of its own, as a person at a terminal
// meets it: keys without Enter, and a terminal left as it was found.

#include "real_game.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {

using real_game::Game;

constexpr std::string_view menu_end = "(3) Quit";
constexpr std::string_view refusal = "That is not a valid choice!  Pick again: ";

// The menu is written before its key is awaited; key mode follows a moment
// later. Polls for it with a bound.
bool awaits_a_key(const Game& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if ((game.terminal_modes().c_lflag & ICANON) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(GameOnATerminal, TakesAKeyWithoutEnterAndEchoesIt) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_end, 0);
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, menu);
  EXPECT_NE(game.output().substr(menu, answered - menu).find('7'), std::string::npos);
  game.type("3");
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
  EXPECT_NE(ending.output.find("Thanks for playing!"), std::string::npos);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.original_modes()));
}

TEST(GameOnATerminal, EnterArrivesAsCarriageReturnAndIsNotEchoed) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = game.wait_past(menu_end, 0);
  game.type("\r");
  const std::size_t answered = game.wait_past(refusal, menu);
  // The menu's own end of line, then the refusal: no echoed character between.
  EXPECT_EQ(game.output().substr(menu, answered - menu).find_first_not_of(" *\r\n"),
            game.output().substr(menu, answered - menu).find("That"));
}

TEST(GameOnATerminal, HoldsKeyModeOnlyWhileAKeyIsAwaited) {
  Game game(Game::Wiring::terminal);
  game.wait_past("|", 0);  // the title picture is up and the game is sleeping
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.original_modes()));
  game.wait_past(menu_end, 0);
  ASSERT_TRUE(awaits_a_key(game));
  const termios waiting = game.terminal_modes();
  EXPECT_EQ(waiting.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(waiting.c_lflag & ISIG, 0u);  // Ctrl-C still interrupts
}

TEST(GameOnATerminal, RestoresTheTerminalWhenInterruptedAtTheMenu) {
  Game game(Game::Wiring::terminal);
  game.wait_past(menu_end, 0);
  ASSERT_TRUE(awaits_a_key(game));
  game.send_signal(SIGINT);
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_FALSE(ending.exited);
  EXPECT_EQ(ending.signal_number, SIGINT);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.original_modes()));
}

TEST(GameOnATerminal, ColoursTheScreenBrightYellowOnBlue) {
  Game game(Game::Wiring::terminal);
  game.wait_past(menu_end, 0);
  EXPECT_EQ(game.output().find("\x1b[93;44m"), 0u);
}

}  // namespace
