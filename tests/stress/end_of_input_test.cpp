// End of input at every point of a whole run: a scripted one-player and
// two-player run from the menu to Quit, cut short after every byte in turn.
// Each cut must end the run at its next read (where the real game exits with
// status 1) without writing anything after that read began, and up to then
// the run must be the whole run's.

#include "app/main_loop.hpp"
#include "scripts.hpp"
#include "support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string pause_prompt = "Press any key to continue . . . ";
const std::string move_prompt = "Please enter an operator, and then an available number: ";
const std::string menu_bottom =
    "*\t(3) Quit                                       *\n"
    "********************************************************\n";
const std::string choices_label = "The available choices are: ";

constexpr unsigned monkey_seed = 1312u;

struct Outcome {
  bool ran_out = false;
  int exit_code = -1;
  std::string transcript;
  std::vector<fake::Event> events;
};

Outcome play(std::string_view input, unsigned seed, fake::Responder responder = {}) {
  std::srand(seed);
  fake::Console console(input, std::move(responder));
  Outcome outcome;
  try {
    outcome.exit_code = run_main_loop();
  } catch (const fake::EndOfInput&) {
    outcome.ran_out = true;
  }
  outcome.transcript = console.transcript();
  outcome.events = console.events();
  return outcome;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool is_read(fake::EventKind kind) {
  return kind == fake::EventKind::key || kind == fake::EventKind::line || kind == fake::EventKind::pause;
}

const fake::Event* last_read(const std::vector<fake::Event>& events) {
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if (is_read(event->kind)) return &*event;
  }
  return nullptr;
}

std::size_t line_read_number(const std::vector<fake::Event>& events, int wanted) {
  int seen = 0;
  for (const fake::Event& event : events) {
    if (event.kind == fake::EventKind::line && seen++ == wanted) return event.transcript_size;
  }
  ADD_FAILURE() << "no line read number " << wanted;
  return 0;
}

void expect_every_cut_ends_at_its_last_read(const scripts::Script& script) {
  const Outcome whole = play(script.input, monkey_seed);
  ASSERT_FALSE(whole.ran_out);
  ASSERT_EQ(whole.exit_code, 0);

  for (std::size_t cut = 0; cut < script.input.size(); ++cut) {
    SCOPED_TRACE("input cut after " + std::to_string(cut) + " of " +
                 std::to_string(script.input.size()) + " bytes");
    const Outcome outcome = play(std::string_view(script.input).substr(0, cut), monkey_seed);
    ASSERT_TRUE(outcome.ran_out);

    // The pause writes its press-any-key line as part of its wait, before
    // the key, as the shell's PAUSE does; nothing else may follow a read.
    const fake::Event* read = last_read(outcome.events);
    ASSERT_NE(read, nullptr);
    std::size_t read_began_at = read->transcript_size;
    if (read->kind == fake::EventKind::pause) {
      read_began_at += pause_prompt.size();
      EXPECT_TRUE(ends_with(outcome.transcript, pause_prompt));
    }
    EXPECT_EQ(outcome.transcript.size(), read_began_at);

    // A cut inside a name line gives a shorter name from that read on.
    const int cut_line = scripts::line_cut_short(script, cut);
    const std::size_t same_until =
        cut_line < 0 ? outcome.transcript.size() : line_read_number(outcome.events, cut_line);
    EXPECT_EQ(outcome.transcript.substr(0, same_until), whole.transcript.substr(0, same_until));
  }
}

// The opening of a one-player game with a refusal at every dialogue step; the
// rest is answered as the Monkey's moves come (see below).
scripts::Script one_player_opening() {
  scripts::Script script;
  scripts::add_keys(script, "0");     // refused at the menu
  scripts::add_keys(script, "1");     // the instructions
  scripts::add_keys(script, "\x1b");  // their pause takes any byte
  scripts::add_keys(script, "2");     // play
  scripts::add_keys(script, "x1");    // a refused player count, then one player
  scripts::add_line(script, "\xc3\x89mile Zola");
  scripts::add_keys(script, "72");    // a refused level, then the Eye Patch
  scripts::add_keys(script, "Ee");    // a refused capital, then even
  scripts::add_keys(script, " ");     // the welcome pause
  scripts::add_keys(script, "a4");    // a refused starting key, then 4
  return script;
}

// The Monkey's moves follow from the seed, so the human's answers are worked
// out from the screen: every pause gets a space, every move + and the lowest
// digit left (the first move a refused operator before it), and the menu
// after the game Quit. Returns the whole script the run took.
scripts::Script one_player_run() {
  scripts::Script script = one_player_opening();
  int moves = 0;
  std::string answers;
  const auto answer_to = [&moves](std::string_view transcript) -> std::string {
    if (ends_with(transcript, pause_prompt)) return " ";
    if (ends_with(transcript, move_prompt)) {
      const char lowest = transcript.at(transcript.rfind(choices_label) + choices_label.size());
      return moves++ == 0 ? std::string{'x', lowest, '+', lowest} : std::string{'+', lowest};
    }
    if (ends_with(transcript, menu_bottom)) return "3";
    return "";
  };
  const Outcome whole = play(script.input, monkey_seed, [&](std::string_view transcript) {
    std::string answer = answer_to(transcript);
    answers += answer;
    return answer;
  });
  EXPECT_EQ(whole.exit_code, 0);
  EXPECT_EQ(moves, 4);  // the human's four moves between the Monkey's five
  scripts::add_keys(script, answers);
  return script;
}

TEST(EndOfInput, OnePlayerRunCutAfterEveryByteEndsAtItsLastRead) {
  const scripts::Script script = one_player_run();
  ASSERT_FALSE(HasFailure());
  expect_every_cut_ends_at_its_last_read(script);
}

TEST(EndOfInput, TwoPlayerRunCutAfterEveryByteEndsAtItsLastRead) {
  expect_every_cut_ends_at_its_last_read(scripts::two_player_run());
}

}  // namespace
