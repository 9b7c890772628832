// Signals reaching the real game on a terminal while it waits. Those that
// end it, typed, sent or as a crash would, put the terminal's modes back
// first and end it by that same signal, so the shell sees how it ended; a
// stop gives the terminal back while stopped, and a continue draws the
// screen again (in colour only where colour is wanted) and returns to the
// same wait in key mode (a long screen's last lines, whole ones), and so
// does a resize; a signal the shell had it ignore stays ignored.

#include "screen_text.hpp"
#include "support/real_game.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>

namespace {

using real_game::Game;

// What the game wrote since its last clear, up to `until`: the screen then.
std::string screen_at(const Game& game, std::size_t until) {
  const std::size_t cleared = game.output().rfind(clear, until);
  if (cleared == std::string::npos) return "";
  const std::size_t from = cleared + clear.size();
  return game.output().substr(from, until - from);
}

// The same screen drawn again, as it comes after a continue.
std::string drawn_again(const std::string& screen) {
  return std::string(game_colour) + std::string(clear) + screen;
}

// The game takes up key mode a moment after it starts, and takes it up
// again a moment after a continue; polls for it, with a bound.
bool comes_to(const Game& game, bool key_mode) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (((game.terminal_modes().c_lflag & ICANON) == 0) == key_mode) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Up to the main menu's key wait; returns where the menu box ends.
std::size_t reach_menu(Game& game) {
  const std::size_t at = game.wait_past(menu_box_end, game.wait_past(menu_end, 0));
  EXPECT_TRUE(comes_to(game, true));
  return at;
}

// Up to the read of player one's name in a one-player game; returns where
// the prompt ends.
std::size_t reach_name(Game& game) {
  const std::size_t menu = reach_menu(game);
  game.type("2");
  const std::size_t count = game.wait_past("(1/2) ", menu);
  EXPECT_TRUE(comes_to(game, true));
  game.type("1");
  const std::size_t name = game.wait_past(name_prompt, count);
  EXPECT_TRUE(comes_to(game, true)) << "key mode left for a name";
  return name;
}

enum class Wait { key, name };

struct Fatal {
  const char* name;
  int signal_number;
  const char* typed;  // the key that makes the terminal send it, or nullptr for kill()
};

void PrintTo(const Fatal& fatal, std::ostream* out) { *out << fatal.name; }
void PrintTo(Wait wait, std::ostream* out) { *out << (wait == Wait::key ? "key" : "name"); }

const Fatal fatal_signals[] = {
    {"CtrlC", SIGINT, "\x03"},
    {"CtrlBackslash", SIGQUIT, "\x1c"},
    {"Terminate", SIGTERM, nullptr},
    {"HangUp", SIGHUP, nullptr},
    // Crash signals, sent as a crash would raise them.
    {"Abort", SIGABRT, nullptr},
    {"SegmentationFault", SIGSEGV, nullptr},
    {"Trap", SIGTRAP, nullptr},
    {"BadSystemCall", SIGSYS, nullptr},
    // A reader gone, limits and timers, and the signals left to the user:
    // their default is to end the process, and a parent or shell may send
    // any of them.
    {"BrokenPipe", SIGPIPE, nullptr},
    {"FileSizeLimit", SIGXFSZ, nullptr},
    {"CpuTimeLimit", SIGXCPU, nullptr},
    {"Alarm", SIGALRM, nullptr},
    {"VirtualAlarm", SIGVTALRM, nullptr},
    {"ProfilingTimer", SIGPROF, nullptr},
    {"User1", SIGUSR1, nullptr},
    {"User2", SIGUSR2, nullptr},
    {"FirstRealTime", SIGRTMIN, nullptr},
    {"LastRealTime", SIGRTMAX, nullptr},
};

class FatalSignal : public testing::TestWithParam<std::tuple<Fatal, Wait>> {};

TEST_P(FatalSignal, RestoresTheTerminalAndEndsByTheSameSignal) {
  const auto [fatal, wait] = GetParam();
  Game game(Game::Wiring::terminal);
  if (wait == Wait::key) {
    reach_menu(game);
  } else {
    reach_name(game);
    game.type("Ann");  // a name half typed
  }
  if (fatal.typed != nullptr) {
    game.type(fatal.typed);
  } else {
    game.send_signal(fatal.signal_number);
  }
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_FALSE(ending.exited);
  EXPECT_EQ(ending.signal_number, fatal.signal_number);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

INSTANTIATE_TEST_SUITE_P(
    AtEachWait, FatalSignal,
    testing::Combine(testing::ValuesIn(fatal_signals), testing::Values(Wait::key, Wait::name)),
    [](const testing::TestParamInfo<FatalSignal::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Wait::key ? "AtAKey" : "AtAName");
    });

// A signal the shell had the game ignore, as nohup does a hang-up, stays
// ignored: the game plays on, and the signals it was not told to ignore
// still put the terminal back and end it.
TEST(IgnoredSignal, StaysIgnoredAndTheOthersStillEndTheGame) {
  // The game inherits what this process ignores when it is started.
  const auto found = std::signal(SIGHUP, SIG_IGN);
  Game game(Game::Wiring::terminal);
  std::signal(SIGHUP, found);
  const std::size_t menu = reach_menu(game);
  game.send_signal(SIGHUP);
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, menu);
  EXPECT_EQ(game.output().substr(menu, answered - menu), "7\r\n" + std::string(refusal));
  game.send_signal(SIGTERM);
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_EQ(ending.signal_number, SIGTERM);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

// A game the shell told to ignore a hang-up, as nohup does, whose terminal
// then goes away while a name is half typed: what it reads is the end of
// input, and it ends with status 1, neither spinning on a terminal that is
// gone nor waiting for keys that cannot come.
TEST(IgnoredSignal, AHangUpInTheMiddleOfANameIsTheEndOfInput) {
  const auto found = std::signal(SIGHUP, SIG_IGN);
  Game game(Game::Wiring::terminal);
  std::signal(SIGHUP, found);
  const std::size_t prompt = reach_name(game);
  game.type("An");
  game.wait_past("An", prompt);
  game.hang_up();
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_TRUE(ending.exited) << "killed by signal " << ending.signal_number;
  EXPECT_EQ(ending.exit_status, 1);
  // A terminal that is gone takes nothing more either: the half-typed name
  // is the last thing on it.
  EXPECT_EQ(ending.output.substr(prompt), "An");
}

// Twice, since the first stop must leave the game ready for the next.
TEST(StopSignal, GivesTheTerminalBackAndResumesTheSameKeyWaitInKeyMode) {
  Game game(Game::Wiring::job_control);
  const std::size_t menu = reach_menu(game);
  const std::string menu_screen = screen_at(game, menu);
  ASSERT_NE(menu_screen.find(menu_end), std::string::npos);
  const termios key_mode = game.terminal_modes();
  std::size_t at = menu;
  for (int stop = 1; stop <= 2; ++stop) {
    SCOPED_TRACE("stop " + std::to_string(stop));
    game.send_signal(SIGTSTP);
    ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
    EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
    game.send_signal(SIGCONT);
    ASSERT_EQ(game.next_state_change(), "continued");
    // The menu is on the screen again before any key is pressed, and
    // nothing else was written.
    const std::size_t drawn = game.wait_past(menu_screen, at);
    EXPECT_EQ(game.output().substr(at, drawn - at), drawn_again(menu_screen));
    at = drawn;
    ASSERT_TRUE(comes_to(game, true));
    EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), key_mode));
  }
  // The menu still takes its key.
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, at);
  EXPECT_EQ(game.output().substr(at, answered - at), "7\r\n" + std::string(refusal));
}

// After a stop the game plays on to its end: Quit shows the title and the
// farewell, sleeping through them, and the game ends as it should.
TEST(StopSignal, LeavesTheGameToPlayOnToItsEnd) {
  Game game(Game::Wiring::job_control);
  const std::size_t menu = reach_menu(game);
  game.send_signal(SIGTSTP);
  ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
  game.send_signal(SIGCONT);
  ASSERT_EQ(game.next_state_change(), "continued");
  game.wait_past(menu_end, menu);
  game.type("3");
  const real_game::Ending ending = game.wait_for_end();
  EXPECT_TRUE(ending.exited);
  EXPECT_EQ(ending.exit_status, 0);
  EXPECT_NE(ending.output.find("Thanks for playing!", menu), std::string::npos);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
}

// With NO_COLOR the screen comes back as it was drawn: cleared, and never
// in colour.
TEST(StopSignal, WithNoColorDrawsTheScreenAgainWithoutColour) {
  Game game(Game::Wiring::job_control, {"NO_COLOR=1"});
  const std::size_t menu = reach_menu(game);
  const std::string menu_screen = screen_at(game, menu);
  ASSERT_NE(menu_screen.find(menu_end), std::string::npos);
  game.send_signal(SIGTSTP);
  ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
  game.send_signal(SIGCONT);
  ASSERT_EQ(game.next_state_change(), "continued");
  const std::size_t drawn = game.wait_past(menu_screen, menu);
  EXPECT_EQ(game.output().substr(menu, drawn - menu), std::string(clear) + menu_screen);
  EXPECT_EQ(game.output().find(game_colour), std::string::npos);
}

// At a name: the screen with its prompt comes back, and the name typed
// after it is read as usual.
TEST(StopSignal, DrawsTheNamePromptAgainAndReadsTheNameAfterIt) {
  Game game(Game::Wiring::job_control);
  const std::size_t name = reach_name(game);
  const std::string name_screen = screen_at(game, name);
  ASSERT_NE(name_screen.find(name_prompt), std::string::npos);
  game.send_signal(SIGTSTP);
  ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), game.found_modes()));
  game.send_signal(SIGCONT);
  ASSERT_EQ(game.next_state_change(), "continued");
  const std::size_t drawn = game.wait_past(name_screen, name);
  EXPECT_EQ(game.output().substr(name, drawn - name), drawn_again(name_screen));
  game.type("Ann\r");
  game.wait_past("Ann, here are the available difficulty levels of the monkey.", drawn);
}

// A name half typed comes back with its screen, and is read whole with the
// rest typed after the continue.
TEST(StopSignal, DrawsAHalfTypedNameAgainAndTakesTheRestOfIt) {
  Game game(Game::Wiring::job_control);
  const std::size_t name = reach_name(game);
  game.type("An");
  const std::size_t typed = game.wait_past("An", name);
  const std::string name_screen = screen_at(game, typed);
  ASSERT_NE(name_screen.find(std::string(name_prompt) + "An"), std::string::npos);
  game.send_signal(SIGTSTP);
  ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
  game.send_signal(SIGCONT);
  ASSERT_EQ(game.next_state_change(), "continued");
  const std::size_t drawn = game.wait_past(name_screen, typed);
  EXPECT_EQ(game.output().substr(typed, drawn - typed), drawn_again(name_screen));
  ASSERT_TRUE(comes_to(game, true));
  game.type("\x7fna\r");
  game.wait_past("Ana, here are the available difficulty levels of the monkey.", drawn);
}

// The bytes the game wrote, before the terminal turned each \n into \r\n,
// without the blanks it paints.
std::string as_written(std::string_view shown_with_painting) {
  const std::string shown = without_painting(std::string(shown_with_painting));
  std::string written;
  for (std::size_t at = 0; at < shown.size(); ++at) {
    if (shown.substr(at, 2) != "\r\n") written += shown[at];
  }
  return written;
}

// A screen that is never cleared comes back as its last lines, whole ones,
// as many as fit in the copy kept of it (64 KiB of what the game wrote):
// here the menu after 2000 refused keys, 86 KB of refusals.
TEST(StopSignal, DrawsALongScreenAgainAsItsLastWholeLines) {
  constexpr std::size_t kept_copy = 64 * 1024;
  const std::size_t refusal_line = std::string_view("x\n").size() + refusal.size();
  Game game(Game::Wiring::job_control);
  std::size_t at = reach_menu(game);
  game.type(std::string(2000, 'x'));
  for (int refused = 1; refused <= 2000; ++refused) at = game.wait_past(refusal, at);
  const std::string screen = as_written(screen_at(game, at));
  ASSERT_GT(screen.size(), kept_copy + refusal_line);
  game.send_signal(SIGTSTP);
  ASSERT_EQ(game.next_state_change(), "stopped " + std::to_string(SIGTSTP));
  game.send_signal(SIGCONT);
  ASSERT_EQ(game.next_state_change(), "continued");
  const std::size_t redrawn = game.wait_past(std::string(game_colour) + std::string(clear), at);
  ASSERT_EQ(redrawn - at, game_colour.size() + clear.size()) << "something before the redraw";
  game.type("7");
  const std::string answer = "7\r\n" + row_painted + std::string(refusal);  // on the bottom row
  const std::size_t answered = game.wait_past(answer, redrawn);
  const std::string copy = as_written(game.output().substr(redrawn, answered - answer.size() - redrawn));
  EXPECT_LE(copy.size(), kept_copy);
  EXPECT_GT(copy.size(), kept_copy - refusal_line) << "fewer lines than fit";
  ASSERT_LT(copy.size(), screen.size());
  EXPECT_EQ(screen.substr(screen.size() - copy.size()), copy) << "not the screen's last stretch";
  EXPECT_EQ(screen[screen.size() - copy.size() - 1], '\n') << "a line cut";
}

// A resized window has cut or rewrapped what the terminal showed: the game
// draws its screen again as a continue does, painted at the new size, and
// waits on for the same key.
TEST(WindowChange, DrawsTheScreenAgainAtTheNewSizeAndTakesTheSameKey) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = reach_menu(game);
  const std::string menu_text = without_painting(screen_at(game, menu));
  const termios key_mode = game.terminal_modes();
  game.resize(30, 100);  // the terminal signals SIGWINCH itself
  const std::string redraw = std::string(game_colour) + std::string(clear) + screen_painted_at(30, 100) + menu_text;
  const std::size_t drawn = game.wait_past(redraw, menu);
  EXPECT_EQ(game.output().substr(menu, drawn - menu), redraw);
  EXPECT_TRUE(real_game::same_modes(game.terminal_modes(), key_mode));
  game.type("7");
  const std::size_t answered = game.wait_past(refusal, drawn);
  EXPECT_EQ(game.output().substr(drawn, answered - drawn), "7\r\n" + std::string(refusal));
}

// At a name the screen comes back up to the prompt, and the half-typed name
// is drawn after it as the new width lays it out; the rest is typed on.
TEST(WindowChange, DrawsAHalfTypedNameAgainAfterItsPrompt) {
  Game game(Game::Wiring::terminal);
  const std::size_t name = reach_name(game);
  game.type("An");
  const std::size_t typed = game.wait_past("An", name);
  const std::string prompt_screen = without_painting(screen_at(game, name));
  game.resize(30, 100);
  const std::string redraw = std::string(clear) + screen_painted_at(30, 100) + prompt_screen + "An";
  const std::size_t first = game.wait_past(redraw, typed);
  // And again: the line is still the one being typed, drawn once.
  game.resize(30, 90);
  const std::size_t drawn =
      game.wait_past(std::string(clear) + screen_painted_at(30, 90) + prompt_screen + "An", first);
  game.type("n\r");
  const std::size_t read = game.wait_past(" levels of the monkey.", drawn);
  EXPECT_EQ(game.output().substr(drawn, 3), "n\r\n");
  EXPECT_NE(game.output().substr(drawn, read - drawn).find("Ann, here are the available difficulty levels of the monkey."),
            std::string::npos);
}

// Once a name is read its line is no longer being typed: a resize at the
// next question draws the whole screen again, the name's line and all that
// came after it.
TEST(WindowChange, AfterANameDrawsTheWholeScreenAgain) {
  Game game(Game::Wiring::terminal);
  const std::size_t name = reach_name(game);
  game.type("Ann\r");
  const std::size_t asked = game.wait_past("Please choose one: ", name);
  const std::string screen = without_painting(screen_at(game, asked));
  ASSERT_NE(screen.find("Ann, here are the available difficulty levels"), std::string::npos);
  game.resize(30, 100);
  game.wait_past(screen_painted_at(30, 100) + screen, asked);
}

// A resize during one of the title's waits draws the screen again at once,
// and the title plays on: the redraw comes before the menu, not after it.
TEST(WindowChange, DuringTheTitleDrawsTheScreenAgainAtOnce) {
  Game game(Game::Wiring::terminal);
  const std::size_t first_frame = game.wait_past("NN", 0);
  game.resize(30, 100);
  const std::size_t menu = game.wait_past(menu_end, first_frame);
  // The colour comes again only with a redraw; a clear alone paints too.
  const std::size_t redraw =
      game.output().find(std::string(game_colour) + std::string(clear) + screen_painted_at(30, 100), first_frame);
  EXPECT_LT(redraw, menu);
}

// A terminal that gives no size is painted as 24 rows of 80.
TEST(WindowChange, ToNoSizeAtAllPaintsTwentyFourRowsOfEighty) {
  Game game(Game::Wiring::terminal);
  const std::size_t menu = reach_menu(game);
  game.resize(0, 0);
  game.send_signal(SIGWINCH);  // a size of none may not be signalled
  game.wait_past(std::string(clear) + screen_painted_at(24, 80), menu);
}

}  // namespace
