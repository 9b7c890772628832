// A soak of random play: whole runs of the main loop, from the first menu
// to Quit, each with one to three games of one or two players at every
// level, driven by a random player who also keeps the books (see
// random_player.hpp). Every run is seeded, and the seed of a failing run is
// printed, so it can be played again alone.

#include "app/main_loop.hpp"
#include "random_player.hpp"
#include "support/fake_platform.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// About 10 s of CPU in an optimised build and 50 s under the sanitizers,
// which play the same count.
constexpr int total_runs = 100000;
// Shards are separate tests, so CTest can play them side by side.
constexpr int shards = 4;
constexpr int runs_per_shard = (total_runs + shards - 1) / shards;

// Fixed unless TALLYQUIBBLE_SOAK_SEED says otherwise; run r of shard s is
// seeded with seed + s * runs_per_shard + r, so a failure's own seed given
// here replays it as the first run of shard 0.
unsigned base_seed() {
  const char* given = std::getenv("TALLYQUIBBLE_SOAK_SEED");
  return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20040315u;
}

struct RunReport {
  std::string failure;  // "" when the run held up
  std::string input;
};

std::string transcript_tail(const std::string& transcript) {
  return transcript.substr(transcript.size() > 1500 ? transcript.size() - 1500 : 0);
}

RunReport play_one_run(unsigned seed) {
  std::srand(seed);  // the Monkey's draws
  soak::Player player = soak::new_player(seed);
  fake::Console console({}, [&player](std::string_view transcript) {
    return soak::respond(player, transcript);
  });
  int exit_code = -1;
  std::string thrown;
  try {
    exit_code = run_main_loop();
  } catch (const fake::EndOfInput&) {
    thrown = "the input ran out";
  }
  RunReport report{player.failure, player.input};
  const std::string transcript = console.transcript();
  if (report.failure.empty() && !thrown.empty()) report.failure = thrown;
  if (report.failure.empty() && !player.quit_typed) report.failure = "the run ended before Quit";
  if (report.failure.empty() && exit_code != 0) report.failure = "Quit did not return 0";
  if (report.failure.empty() && console.unread() != 0) report.failure = "the game left input unread";
  if (report.failure.empty()) report.failure = soak::first_missing(player.expected, transcript);
  if (!report.failure.empty()) report.failure += "\n--- the screen ends with:\n" + transcript_tail(transcript);
  return report;
}

std::string printable(const std::string& bytes) {
  std::string text;
  char escaped[8];
  for (const char character : bytes) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte >= 32 && byte <= 126 && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    }
  }
  return text;
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, RandomRunsKeepEveryGameWithinTheRules) {
  const unsigned seed = base_seed();
  const int shard = GetParam();
  RecordProperty("seed", static_cast<int>(seed));
  RecordProperty("runs", runs_per_shard);
  std::printf("soak shard %d: %d runs from seed %u + %d\n", shard, runs_per_shard, seed,
              shard * runs_per_shard);

  for (int run = 0; run < runs_per_shard; ++run) {
    const unsigned run_seed = seed + static_cast<unsigned>(shard * runs_per_shard + run);
    const RunReport report = play_one_run(run_seed);
    if (!report.failure.empty()) {
      FAIL() << "run with seed " << run_seed << " (replay: TALLYQUIBBLE_SOAK_SEED=" << run_seed
             << " --gtest_filter='*Soak*/shard_0')\n--- input: " << printable(report.input) << "\n--- "
             << report.failure;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, testing::Range(0, shards),
                         [](const testing::TestParamInfo<int>& info) { return "shard_" + std::to_string(info.param); });

}  // namespace
