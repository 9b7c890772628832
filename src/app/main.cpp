// The game's entry point: reads the command line first, and only when it
// asks for a game colours the console, plays the title and runs the menu.
// Printing the help, the version or a refusal touches nothing else.

#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "console/text_output.hpp"
#include "platform/game_chance.hpp"
#include "platform/platform.hpp"
#include "text/language.hpp"
#include "text/translation.hpp"

#include <string_view>
#include <vector>

// These come from the build: the version from the project's one version, the
// custom of `/?` and where the help sends a reader from the platform built
// for.
#ifndef TALLYQUIBBLE_VERSION
#error "TALLYQUIBBLE_VERSION must come from the build"
#endif
#ifndef TALLYQUIBBLE_SLASH_QUESTION_IS_HELP
#define TALLYQUIBBLE_SLASH_QUESTION_IS_HELP 0
#endif
#ifndef TALLYQUIBBLE_MANUAL_IS_README
#define TALLYQUIBBLE_MANUAL_IS_README 0
#endif

namespace {

constexpr bool slash_question_is_help = TALLYQUIBBLE_SLASH_QUESTION_IS_HELP != 0;
constexpr Manual manual_named_by_help = TALLYQUIBBLE_MANUAL_IS_README != 0 ? Manual::readme_beside_the_game : Manual::man_page;

// Everything but the game itself: what to print and the status to end with.
int answer(const LaunchDecision& decision) {
  switch (decision.launch) {
    case Launch::help: out::text(usage_text(slash_question_is_help, manual_named_by_help)); return 0;
    case Launch::version: out::text(version_text(TALLYQUIBBLE_VERSION)); return 0;
    default: platform::write_error(refusal_text(decision.refused, decision.refused_operand)); return refused_argument_status;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The help and the refusals are in the player's language too, from the
  // catalog the system keeps for it when there is one.
  const std::string_view language = text::chosen_catalog(platform::language_wish(), text::catalog_names());
  text::use_language(language, platform::screen_text, platform::installed_catalog(language));
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const LaunchDecision decision = decide_launch(arguments, slash_question_is_help);
  if (decision.launch != Launch::play) return answer(decision);

  platform::seed_chance();
  platform::start_console();
  setup_console();
  play_splash();
  return run_main_loop();
}
