// The command line's decision, in process: which words play, print the help
// or the version, or are refused, and the texts each prints.

#include "app/options.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Rows are filled by position, so the field order is part of the table. For a command line that is
// accepted, refused stays empty. The views are made from string literals, which last as long as
// the program, so a row may hold them without owning the text.
struct LaunchCase {
  std::string name;
  std::vector<std::string_view> arguments;
  bool slash_question_is_help;
  Launch launch;
  std::string_view refused;
  // True only in rows whose refused word follows a "--". The same word "ann" appears both ways:
  // alone it is refused with false here, after "--" with true. The default lets the other rows
  // leave the field out.
  bool refused_operand = false;
};

// A refusal wins over a known word wherever it stands: {"--help", "x"} refuses "x", while
// {"--version", "--help"} has nothing to refuse and the first word decides. A first "--" is
// consumed and makes operands of what follows, so in {"--", "--"} the second one is refused.
const LaunchCase kLaunchCases[] = {
    {"nothing_plays", {}, false, Launch::play, {}},
    {"long_help", {"--help"}, false, Launch::help, {}},
    {"short_help", {"-h"}, false, Launch::help, {}},
    {"long_version", {"--version"}, false, Launch::version, {}},
    {"short_version", {"-V"}, false, Launch::version, {}},
    {"slash_question_where_customary", {"/?"}, true, Launch::help, {}},
    {"slash_question_elsewhere", {"/?"}, false, Launch::refuse, "/?"},
    {"unknown_option", {"--colour"}, false, Launch::refuse, "--colour"},
    {"short_lower_v", {"-v"}, false, Launch::refuse, "-v"},
    {"bare_argument", {"ann"}, false, Launch::refuse, "ann"},
    {"lone_dash", {"-"}, false, Launch::refuse, "-"},
    {"empty_argument", {""}, false, Launch::refuse, ""},
    {"help_glued_to_a_value", {"--help=yes"}, false, Launch::refuse, "--help=yes"},
    {"first_known_word_decides", {"--version", "--help"}, false, Launch::version, {}},
    {"unknown_after_a_known_word", {"--help", "x"}, false, Launch::refuse, "x"},
    {"first_unknown_is_named", {"a", "b"}, false, Launch::refuse, "a"},
    {"end_of_options_alone_plays", {"--"}, false, Launch::play, {}},
    {"option_before_the_end_of_options", {"-V", "--"}, false, Launch::version, {}},
    {"unknown_before_the_end_of_options", {"-x", "--", "a"}, false, Launch::refuse, "-x"},
    {"operand_after_the_end_of_options", {"--", "ann"}, false, Launch::refuse, "ann", true},
    {"option_after_the_end_of_options_is_an_operand", {"--help", "--", "--help"}, false, Launch::refuse, "--help", true},
    {"second_end_of_options_is_an_operand", {"--", "--"}, false, Launch::refuse, "--", true},
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct. A failing case is then reported by its name.
void PrintTo(const LaunchCase& launch_case, std::ostream* out) { *out << launch_case.name; }

class CommandLine : public testing::TestWithParam<LaunchCase> {};

TEST_P(CommandLine, DecidesBeforeAnythingIsDrawn) {
  const LaunchCase& launch_case = GetParam();
  const LaunchDecision decision = decide_launch(launch_case.arguments, launch_case.slash_question_is_help);
  EXPECT_EQ(decision.launch, launch_case.launch);
  // Views compare by content, so an empty view equals "". The row with the argument "" therefore
  // differs from an accepted command line only in its launch value, checked above.
  EXPECT_EQ(decision.refused, launch_case.refused);
  EXPECT_EQ(decision.refused_operand, launch_case.refused_operand);
}

// GoogleTest takes only letters, digits and underscores in a generated name, and wants each one
// unique within the suite. The arguments themselves, such as "--help", could not serve, which is
// why each row carries a name.
std::string case_name(const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, testing::ValuesIn(kLaunchCases), case_name);

// The help as each build prints it: /? named only where it asks for help,
// and a last line that sends the reader to what that build's install holds.
struct UsageCase {
  std::string name;
  bool slash_question_is_help;
  Manual manual;
  std::string_view last_line;
};

// Four rows cover both values of the flag with both manuals, so a usage text that derived one from
// the other would fail the last two.
const UsageCase kUsageCases[] = {
    {"linux_and_macos", false, Manual::man_page, "The manual: man 6 tallyquibble\n"},
    {"windows", true, Manual::readme_beside_the_game, "How to play: README.txt, beside tallyquibble.exe\n"},
    {"man_page_with_slash_question", true, Manual::man_page, "The manual: man 6 tallyquibble\n"},
    {"readme_without_slash_question", false, Manual::readme_beside_the_game,
     "How to play: README.txt, beside tallyquibble.exe\n"},
};

void PrintTo(const UsageCase& usage_case, std::ostream* out) { *out << usage_case.name; }

class Usage : public testing::TestWithParam<UsageCase> {};

TEST_P(Usage, NamesEveryOptionAndEndsWithWhereToReadMore) {
  const UsageCase& usage_case = GetParam();
  const std::string usage = usage_text(usage_case.slash_question_is_help, usage_case.manual);
  for (std::string_view line : {"  -h, --help     print this help and exit\n",
                                "  -V, --version  print the version and exit\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
  // Comparing two truth values tests both directions at once: the line must be there when the flag
  // is set and absent when it is not.
  EXPECT_EQ(usage.find("  /?             the same\n") != std::string::npos, usage_case.slash_question_is_help);
  // The last line alone, after a blank one, and only once: neither build
  // names what the other installs.
  const std::string ending = "\n\n" + std::string(usage_case.last_line);
  // The leading "\n\n" ends the previous line and adds the blank one, so a last line glued to the
  // option list fails.
  EXPECT_TRUE(usage.ends_with(ending)) << usage;
  EXPECT_EQ(usage.find("man 6") != std::string::npos, usage_case.manual == Manual::man_page) << usage;
  EXPECT_EQ(usage.find("README.txt") != std::string::npos, usage_case.manual == Manual::readme_beside_the_game)
      << usage;
}

std::string usage_case_name(const testing::TestParamInfo<UsageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Builds, Usage, testing::ValuesIn(kUsageCases), usage_case_name);

TEST(CommandLineTexts, VersionIsOneLine) { EXPECT_EQ(version_text("1.0.0"), "tallyquibble 1.0.0\n"); }

TEST(CommandLineTexts, RefusalNamesTheArgumentAndTheHelp) {
  EXPECT_EQ(refusal_text("--colour"), "tallyquibble: unknown option '--colour'\nTry 'tallyquibble --help'.\n");
  EXPECT_EQ(refusal_text("ann"), "tallyquibble: unexpected argument 'ann'\nTry 'tallyquibble --help'.\n");
  // Without the flag a word starting with a dash and longer than it reads as an unknown option;
  // passing true overrides that, so "--help" after "--" is called an argument.
  EXPECT_EQ(refusal_text("--help", true), "tallyquibble: unexpected argument '--help'\nTry 'tallyquibble --help'.\n");
  // A dash alone names standard input by custom: an operand, not an option.
  EXPECT_EQ(refusal_text("-"), "tallyquibble: unexpected argument '-'\nTry 'tallyquibble --help'.\n");
  EXPECT_EQ(refusal_text("-x"), "tallyquibble: unknown option '-x'\nTry 'tallyquibble --help'.\n");
  EXPECT_EQ(refused_argument_status, 2);
}

}  // namespace
