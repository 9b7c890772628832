// The whole game in every language it ships and in English: every screen
// laid out by its cells (each box 56 cells wide with its right edge
// straight, no line beyond 80 cells, the instructions within the 25 rows
// of a console), no English left in a translated run, and the side
// question answered by each language's keys and by the English ones.

#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "app/setup.hpp"
#include "opponent/choice.hpp"
#include "rules/arithmetic.hpp"
#include "support/fake_platform.hpp"
#include "text/catalog.hpp"
#include "text/layout.hpp"
#include "text/translation.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The language for as long as a test needs it, and English after.
class InLanguage {
 public:
  explicit InLanguage(std::string_view name) { text::use_language(name); }
  ~InLanguage() { text::use_language(""); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
};

// Names as long as a name is kept, so the longest lines are on the screen.
const std::string long_name_one = "Maximilianus Theodo";
const std::string long_name_two = "Bartholomew Ignatiu";

int lowest_available(const NumberPool& pool) {
  int digit = 0;
  while (!is_available(pool, digit)) ++digit;
  return digit;
}

// A two-player game with a refusal at every question, the language's own
// key for even.
std::string two_player_game(char even_key) {
  std::string keys = "2" "3" "2" + long_name_one + "\n" + long_name_two + "\n" + "E" + even_key + "k" + "x5";
  keys += "x1" "+5" "*0" "+a";  // every refusal of a move, then the moves
  for (const char digit : std::string("012346789")) keys += std::string("+") + digit;
  return keys + "k";
}

// A one-player game at level 3 against rand()'s sequence as it stands,
// answered with the English key for odd; the caller seeds rand() again.
std::string one_player_game() {
  std::string keys = "2" "1" + long_name_one + "\n" + "4" "3" "o" "k" "7";
  NumberPool pool;
  pool.fill(1);
  mark_used(pool, 7);
  double number = 7;
  for (;;) {
    const MonkeyMove move = choose_move(3, number, pool, false, std::rand).move;
    mark_used(pool, move.digit);
    number = moved_number(number, move.operator_character, move.digit);
    keys += "k";
    if (all_used(pool)) break;
    const int digit = lowest_available(pool);
    mark_used(pool, digit);
    number = moved_number(number, '+', digit);
    keys += "+" + std::to_string(digit);
  }
  return keys + "k";
}

// From the menu's wrong key to Quit, through the instructions and a game
// of each kind.
std::string whole_run(char even_key) {
  std::srand(38);
  const std::string one_player = one_player_game();
  std::srand(38);
  return std::string("4") + "1" + "k" + two_player_game(even_key) + one_player + "3";
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '\n' || text[at] == '\f') {
      lines.emplace_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return lines;
}

// What each line holds of the English of a message: its words between the
// placeholders, where they are long enough to be told from a name.
std::vector<std::string> english_pieces(std::string_view original) {
  std::vector<std::string> pieces;
  std::string piece;
  const auto keep = [&] {
    const std::size_t first = piece.find_first_not_of(' ');
    if (first != std::string::npos && piece.size() - first >= 12) pieces.push_back(piece.substr(first));
    piece.clear();
  };
  for (std::size_t at = 0; at < original.size();) {
    const text::Placeholder placeholder = text::placeholder_at(original, at);
    if (placeholder.number >= 0 || original[at] == '\n') {
      keep();
      at += placeholder.number >= 0 ? placeholder.length : 1;
    } else {
      piece += original[at++];
    }
  }
  keep();
  return pieces;
}

class EveryLanguage : public testing::TestWithParam<std::string> {
 protected:
  std::string played() {
    const InLanguage language(GetParam());
    fake::Console console(whole_run(text::side_keys().even));
    EXPECT_EQ(run_main_loop(), 0);
    EXPECT_EQ(console.unread(), 0u);
    return console.transcript();
  }
};

TEST_P(EveryLanguage, LaysOutEveryScreenByItsCells) {
  const std::string transcript = played();
  for (const std::string& line : lines_of(transcript)) {
    EXPECT_LE(text::cells_of_line(line), 80) << line;
    if (line.starts_with('*')) {
      EXPECT_EQ(text::cells_of_line(line), text::box_width) << line;
      EXPECT_TRUE(line.ends_with('*')) << line;
    }
  }
  const InLanguage language(GetParam());
  EXPECT_TRUE(transcript.ends_with(text::say("Thanks for playing!") + "\n\n")) << "the run did not reach Quit";
}

// The instructions' pause is the run's first, and their box the screen it ends.
TEST_P(EveryLanguage, FitsTheInstructionsAboveThePauseOnAConsole) {
  const std::string transcript = played();
  const InLanguage language(GetParam());
  const std::size_t pause = transcript.find(text::say("Press any key to continue . . . "));
  ASSERT_NE(pause, std::string::npos);
  const std::size_t start = transcript.rfind('\f', pause) + 1;
  const std::vector<std::string> rows = lines_of(transcript.substr(start, transcript.find('\n', pause) - start));
  EXPECT_EQ(rows.size(), 25u) << "24 rows of the box, then the pause";
  EXPECT_EQ(rows.front(), std::string(56, '*'));
}

TEST_P(EveryLanguage, HelpLinesStayWithinEightyCells) {
  const InLanguage language(GetParam());
  for (const Manual manual : {Manual::man_page, Manual::readme_beside_the_game}) {
    for (const std::string& line : lines_of(usage_text(true, manual))) EXPECT_LE(text::cells_of_line(line), 80) << line;
  }
  for (const std::string& line : lines_of(refusal_text("--colour=yes"))) EXPECT_LE(text::cells_of_line(line), 80) << line;
}

class EveryTranslation : public EveryLanguage {};

TEST_P(EveryTranslation, LeavesNoEnglishSentenceInTheRun) {
  const std::string transcript = played();
  for (const text::BuiltInCatalog& catalog : text::built_in_catalogs()) {
    if (catalog.name != GetParam()) continue;
    for (const text::CatalogEntry& entry : text::Catalog(catalog.bytes).entries()) {
      if (entry.original == entry.translation) continue;
      for (const std::string& piece : english_pieces(entry.original)) {
        EXPECT_EQ(transcript.find(piece), std::string::npos) << "English left: " << piece;
      }
    }
  }
}

std::vector<std::string> translations() {
  std::vector<std::string> names;
  for (const std::string_view name : text::catalog_names()) names.emplace_back(name);
  return names;
}

// English, the game's own text, and every translation.
std::vector<std::string> languages() {
  std::vector<std::string> names = translations();
  names.insert(names.begin(), "");
  return names;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("en") : info.param;
                         });
INSTANTIATE_TEST_SUITE_P(Languages, EveryTranslation,
                         testing::ValuesIn(translations()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

struct SideKeyCase {
  const char* language;
  char key;
  Side side;
};

TEST(SideQuestion, TakesEachLanguagesKeysAndTheEnglishOnesAndNothingElse) {
  const SideKeyCase cases[] = {
      {"", 'e', Side::even},   {"", 'o', Side::odd},    {"", 'g', Side::none},    {"", 'E', Side::none},
      {"de", 'g', Side::even}, {"de", 'u', Side::odd},  {"de", 'e', Side::even},  {"de", 'o', Side::odd},
      {"de", 'G', Side::none}, {"fr", 'p', Side::even}, {"fr", 'i', Side::odd},   {"fr", 'o', Side::odd},
      {"es", 'p', Side::even}, {"es", 'i', Side::odd},  {"pt_BR", 'p', Side::even}, {"pt_BR", 'i', Side::odd},
      {"ru", 'e', Side::even}, {"ru", 'o', Side::odd},  {"ru", 'p', Side::none},  {"ja", 'e', Side::even},
      {"ja", 'o', Side::odd},  {"ja", 'g', Side::none},
  };
  for (const SideKeyCase& side_case : cases) {
    const InLanguage language(side_case.language);
    EXPECT_EQ(side_of_key(side_case.key, text::side_keys()), side_case.side)
        << side_case.language << " " << side_case.key;
  }
}

TEST(SideQuestion, ShowsTheLanguagesKeysAndKeepsTheGameSWordsInEnglish) {
  const InLanguage language("de");
  fake::Console console("xu");
  std::string one_side;
  std::string two_side;
  EXPECT_FALSE(ask_sides("Ann", one_side, two_side));
  EXPECT_EQ(one_side, "odd");
  EXPECT_EQ(two_side, "even");
  EXPECT_NE(console.transcript().find("Ann, spielst du gerade oder ungerade (g/u)? x\n(g/u)? u\n"), std::string::npos)
      << console.transcript();
}

}  // namespace
