// The command line's words, their meaning and the texts they print.

#include "app/options.hpp"

#include "text/translation.hpp"

#include <algorithm>
#include <iterator>

namespace {

// Matches whole words and respects case: "-V" is the version, but "-v" is refused. Where the slash
// custom is off, "/?" falls through to the refusal like any unknown word.
Launch meaning(std::string_view argument, bool slash_question_is_help) {
  if (argument == "--help" || argument == "-h") return Launch::help;
  if (argument == "/?" && slash_question_is_help) return Launch::help;
  if (argument == "--version" || argument == "-V") return Launch::version;
  return Launch::refuse;
}

}  // namespace

LaunchDecision decide_launch(std::span<const std::string_view> arguments, bool slash_question_is_help) {
  const auto options_end = std::find(arguments.begin(), arguments.end(), "--");
  const std::span<const std::string_view> options(arguments.begin(), options_end);
  for (std::string_view argument : options) {
    // All options are checked before one is obeyed, so "--help --bogus" is refused instead of
    // printing the help. The decision keeps a view of the argument, not a copy, so the caller's
    // text must outlive it.
    if (meaning(argument, slash_question_is_help) == Launch::refuse) return {Launch::refuse, argument};
  }
  // The game takes no operands: whatever follows "--" is one.
  if (options_end != arguments.end() && std::next(options_end) != arguments.end()) {
    // The flag records the position after "--", so in "-- --help" the second word is reported as
    // an unexpected argument, not as an unknown option.
    return {Launch::refuse, *std::next(options_end), true};
  }
  if (options.empty()) return {Launch::play, {}};
  // The loop above has already ruled out unknown words, so this yields help or version, and the
  // first of several wins.
  return {meaning(options.front(), slash_question_is_help), {}};
}

// The options' column is the same in every language; what they do is not.
std::string usage_text(bool slash_question_is_help, Manual manual) {
  using text::say;
  std::string usage = say("Usage: {0} [--help | --version]", "tallyquibble") + "\n\n";
  // TRANSLATORS: keep every line of the help within 80 cells.
  usage += say("Tallyquibble, a game of numbers for one or two players. Two sides, even and\n"
               "odd, spend the digits 0 to 9 with + - * / on a running number; the parity of\n"
               "the final number decides the winner. One player can play The Monkey at three\n"
               "levels. Started without arguments, the game begins.") +
           "\n\n";
  usage += "  -h, --help     " + say("print this help and exit") + "\n";
  if (slash_question_is_help) usage += "  /?             " + say("the same") + "\n";
  usage += "  -V, --version  " + say("print the version and exit") + "\n\n";
  usage += manual == Manual::man_page ? say("The manual: {0}", "man 6 tallyquibble")
                                      : say("How to play: {0}, beside {1}", "README.txt", "tallyquibble.exe");
  return usage + "\n";
}

std::string version_text(std::string_view version) { return "tallyquibble " + std::string(version) + "\n"; }

// The argument is shown as it was typed, in whatever set it was typed in.
std::string refusal_text(std::string_view argument, bool operand) {
  const bool option = !operand && argument.size() > 1 && argument.front() == '-';
  const std::string refusal =
      option ? text::say("unknown option '{0}'", argument) : text::say("unexpected argument '{0}'", argument);
  return "tallyquibble: " + refusal + "\n" + text::say("Try '{0}'.", "tallyquibble --help") + "\n";
}
