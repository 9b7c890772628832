#pragma once
// What the command line asks of the game, decided before anything touches
// the console: no arguments (or only "--") plays; --help (-h) and --version (-V) print and
// stop; anything else is refused with exit status 2. Pure: the words in,
// the decision and its texts out, so nothing is drawn until it is known.

#include <span>
#include <string>
#include <string_view>

enum class Launch { play, help, version, refuse };

struct LaunchDecision {
  Launch launch;
  std::string_view refused;  // the first argument not understood, for Launch::refuse
  bool refused_operand = false;  // it came after "--", where nothing is an option
};

// The first argument the game does not know is refused; otherwise the first
// argument decides. `/?` asks for help where that is the custom (Windows).
// "--" ends the options, as GNU programs take it: the game takes no
// operands, so anything after it is refused, and "--" alone plays.
LaunchDecision decide_launch(std::span<const std::string_view> arguments, bool slash_question_is_help);

// Where the help's last line sends a reader for more: the manual page that
// an install on Linux or macOS carries, or, where no manual page is
// installed (Windows), the README.txt that comes beside the game.
enum class Manual { man_page, readme_beside_the_game };

// What each decision prints, and its exit status. Help and the version go
// to standard output, a refusal to standard error.
std::string usage_text(bool slash_question_is_help, Manual manual);
std::string version_text(std::string_view version);
std::string refusal_text(std::string_view argument, bool operand = false);
constexpr int refused_argument_status = 2;
