// End of input against the real game: the scripted two-player run fed
// through a pipe and cut short at points spread over it. Each cut must end
// with exit status 1 exactly where the game began its next read: its output
// is the one the same cut gives in-process (where the fake console shows that
// point exactly), and, up to any name line the cut shortened, the whole run's.

#include "app/main_loop.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "support/real_game.hpp"
#include "scripts.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the program writes for this input, played in-process from the top of
// main: colour, title, main loop. A pipe gets no colour codes, and a clear is
// a form feed in both.
std::string in_process_output(std::string_view input) {
  fake::Console console(input);
  try {
    setup_console();
    play_splash();
    run_main_loop();
  } catch (const fake::EndOfInput&) {
  }
  return console.transcript();
}

struct Cut {
  const char* where;
  std::size_t bytes;
};

// The points, as offsets into the script, from the first key to the last.
std::vector<Cut> sample_cuts(const scripts::Script& script) {
  const std::string& input = script.input;
  const auto [first_name, first_newline] = script.lines[0];
  const auto [second_name, second_newline] = script.lines[1];
  return {
      {"at the first menu key", 0},
      {"after a refused menu key", 1},
      {"inside the first name", first_name + 5},
      {"inside a UTF-8 character of the second name", second_name + 1},
      {"at the welcome pause", input.find('\x7f')},
      {"between a move's operator and its digit", input.find("*6") + 1},
      {"after a refused move", input.find("+a") + 2},
      {"at the final pause", input.size() - 2},
      {"at the menu after the game", input.size() - 1},
  };
}

TEST(PipedEndOfInput, EveryCutEndsWithOneWhereItsNextReadBegan) {
  const scripts::Script script = scripts::two_player_run();
  const std::vector<Cut> cuts = sample_cuts(script);
  std::vector<std::string> inputs{script.input};
  for (const Cut& cut : cuts) inputs.push_back(script.input.substr(0, cut.bytes));

  // Each run sits through the real title's waits; side by side they cost one.
  const std::vector<real_game::Ending> endings = real_game::run_piped_side_by_side(inputs);
  const real_game::Ending& whole = endings[0];
  ASSERT_TRUE(whole.exited);
  ASSERT_EQ(whole.exit_status, 0);
  ASSERT_EQ(whole.output, in_process_output(script.input));

  for (std::size_t index = 0; index < cuts.size(); ++index) {
    const Cut& cut = cuts[index];
    const real_game::Ending& ending = endings[index + 1];
    SCOPED_TRACE(std::string("cut ") + cut.where + ", after " + std::to_string(cut.bytes) + " bytes");
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.exit_status, 1);
    const std::string expected = in_process_output(inputs[index + 1]);
    EXPECT_EQ(ending.output, expected);
    if (scripts::line_cut_short(script, cut.bytes) < 0) {
      EXPECT_EQ(whole.output.substr(0, ending.output.size()), ending.output);
    }
  }
}

}  // namespace
