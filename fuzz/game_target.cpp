// Fuzz target: the whole game, from the title to the end of its input, on
// the scripted console. The input is laid out as
//
//   byte 0       the encoding the console reads lines in
//   byte 1       how many of the following bytes are the Monkey's draws
//   those bytes  the values rand() gives, one byte each, in order
//   the rest     the keys and lines typed, byte for byte
//
// When the draws run out, rand() goes on with a fixed pseudo-random sequence,
// so that a Monkey who must draw until a move is legal always finds one.
//
// Whatever the input: the run ends by Quit or, once every byte is read, by
// the end of input; no byte of the screen is a control other than the line
// breaks, tabs and clears the game writes itself; each name on the screen
// is one the name rule, worked out from the C library's decoding
// (name_checks.hpp), keeps as it is; each move shown as an equation is the
// one exact decimal arithmetic gives, with its digit one still offered and
// used once a game, and it goes on from the number shown last; a whole
// number shown has the parity of its last digit; and each final result
// names as the winner the player whose side the final number's parity, as
// shown, is.

#include "app/main_loop.hpp"
#include "app/names.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"
#include "name_checks.hpp"
#include "property.hpp"
#include "support/fake_platform.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using input::TextEncoding;

constexpr TextEncoding encodings[] = {TextEncoding::utf8,      TextEncoding::single_byte,
                                      TextEncoding::shift_jis, TextEncoding::gbk,
                                      TextEncoding::korean,    TextEncoding::big5};

struct Draws {
  const std::uint8_t* values = nullptr;
  std::size_t count = 0;
  std::size_t taken = 0;
  std::uint32_t sequence = 1;
};

Draws draws;

// ------------------------------------------------------------------ the screen

bool is_stray_control(unsigned char byte) {
  const bool written_by_the_game = byte == '\n' || byte == '\t' || byte == '\f';
  return (byte < 0x20 && !written_by_the_game) || byte == 0x7F;
}

void check_no_stray_control(std::string_view screen) {
  for (const char byte : screen) {
    require(!is_stray_control(static_cast<unsigned char>(byte)), "no control byte of a name reaches the screen");
  }
}

void check_name(std::string_view name, TextEncoding encoding) {
  require(name_checks::characters_in(name, encoding) <= name_checks::characters_kept,
          "a name on screen is no longer than kept");
  require(name_checks::kept_name(name, encoding) == name, "a name on screen is one the rule keeps");
}

std::string_view line_at(std::string_view screen, std::size_t start) {
  const std::size_t end = screen.find('\n', start);
  return screen.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

struct Players {
  std::string one;
  std::string two;
  bool one_even = false;
};

// The welcome names both players; no name is long enough to hold its
// fixed words, so the first of them ends player one's name.
// `welcome` is where the line break before the tab and the names stands.
Players players_welcomed(std::string_view screen, std::size_t welcome, TextEncoding encoding) {
  const std::string_view against = ", you are playing against ";
  const std::string_view line = line_at(screen, welcome + 2);
  const std::size_t split = line.find(against);
  require(split != std::string_view::npos && line.back() == '.', "the welcome names both players");
  Players players{std::string(line.substr(0, split)),
                  std::string(line.substr(split + against.size(), line.size() - split - against.size() - 1))};
  check_name(players.one, encoding);
  if (players.two != "The Monkey") check_name(players.two, encoding);

  const std::size_t next = welcome + 2 + line.size() + 1;
  const std::string since_even = "\tSince " + players.one + " is even,  " + players.two + " is odd!!!!";
  const std::string since_odd = "\tSince " + players.one + " is odd,  " + players.two + " is even!!!!";
  const std::string_view since = line_at(screen, next);
  require(since == since_even || since == since_odd, "the welcome says who plays which side");
  players.one_even = since == since_even;
  return players;
}

// A final number shown whole and small enough to show every digit has the
// parity of its last digit.
void check_shown_parity(std::string_view number, bool shown_even) {
  const bool whole = number.find_first_of(".e") == std::string_view::npos;
  if (!whole || number.size() > 6) return;
  require(((number.back() - '0') % 2 == 0) == shown_even, "a whole final number's parity is its last digit's");
}

void check_final_result(std::string_view screen, std::size_t start, const Players& players) {
  const std::string_view number_line = line_at(screen, start);
  const std::string_view opening = "The final number is ";
  require(number_line.size() > opening.size() + 1 && number_line.back() == '.', "the final number is shown");
  const std::string_view number = number_line.substr(opening.size(), number_line.size() - opening.size() - 1);

  const std::size_t parity_at = start + number_line.size() + 1;
  const std::string_view parity_line = line_at(screen, parity_at);
  const bool shown_even = parity_line == "The final number is even.";
  require(shown_even || parity_line == "The final number is odd.", "the final parity is shown");
  check_shown_parity(number, shown_even);

  const std::string_view winner = line_at(screen, parity_at + parity_line.size() + 1);
  const std::string expected = shown_even == players.one_even ? players.one + " is the winner!"
                                                              : players.two + " is the Winner!";
  require(winner == expected, "the winner is the player whose side the final parity is");
}

// ------------------------------------------------------------------ the moves

// A number as the game shows it, in tenths, where the six significant
// digits shown are all of it: below 100000 in magnitude. Every number of a
// game is a whole number of tenths, so it shows at most one decimal.
std::optional<long long> shown_tenths(std::string_view shown) {
  const bool negative = !shown.empty() && shown.front() == '-';
  if (negative) shown.remove_prefix(1);
  long long whole = 0;
  std::size_t at = 0;
  for (; at < shown.size() && shown[at] >= '0' && shown[at] <= '9'; ++at) whole = whole * 10 + (shown[at] - '0');
  if (at == 0 || whole >= 100000 || shown.find('e') != std::string_view::npos) return std::nullopt;
  long long tenths = whole * 10;
  if (at < shown.size()) {
    require(shown.size() == at + 2 && shown[at] == '.' && shown[at + 1] >= '1' && shown[at + 1] <= '9',
            "a number below 100000 shows its tenths, and only those");
    tenths += shown[at + 1] - '0';
  }
  return negative ? -tenths : tenths;
}

// The move in exact decimal arithmetic, in tenths: a sum, difference or
// product as it is; a quotient to the nearest tenth, halves away from
// zero, where a half exactly may go either way (the double the game holds
// of a tenth is a little above or below it: 0.7 / 2 gives 0.3).
std::vector<long long> exact_results(long long before, char move_operator, int digit) {
  switch (move_operator) {
    case '+': return {before + 10 * digit};
    case '-': return {before - 10 * digit};
    case '*': return {before * digit};
    default: {
      const long long toward_zero = before / digit;
      const long long away = toward_zero + (before < 0 ? -1 : 1);
      const long long twice_left = 2 * (before % digit < 0 ? -(before % digit) : before % digit);
      if (twice_left < digit) return {toward_zero};
      if (twice_left > digit) return {away};
      return {toward_zero, away};
    }
  }
}

struct Equation {
  std::string_view before;
  char move_operator;
  int digit;
  std::string_view after;
};

bool is_number_text(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789.e+-") == std::string_view::npos &&
         (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
}

// "7 * 3 = 21", the whole line.
std::optional<Equation> equation_in(std::string_view line) {
  const std::size_t first_space = line.find(' ');
  if (first_space == std::string_view::npos || line.size() < first_space + 8) return std::nullopt;
  const std::string_view middle = line.substr(first_space, 7);
  const bool shape = middle[0] == ' ' && std::string_view("+-*/").find(middle[1]) != std::string_view::npos &&
                     middle[2] == ' ' && middle[3] >= '0' && middle[3] <= '9' && middle.substr(4) == " = ";
  const std::string_view before = line.substr(0, first_space);
  const std::string_view after = line.substr(first_space + 7);
  if (!shape || !is_number_text(before) || !is_number_text(after)) return std::nullopt;
  return Equation{before, middle[1], middle[3] - '0', after};
}

bool starts_with(std::string_view text, std::string_view opening) { return text.substr(0, opening.size()) == opening; }

// A whole number shown with every digit has the parity of its last digit; a
// number a product or quotient just rounded to tenths, that of its tenths.
void check_position_parity(std::string_view number, bool shown_even, bool freshly_rounded) {
  const bool whole = number.find_first_of(".e") == std::string_view::npos && number.size() <= 6;
  if (!whole && !(freshly_rounded && shown_tenths(number))) return;
  require(((number.back() - '0') % 2 == 0) == shown_even, "a number's parity is that of the last digit shown");
}

// The lines of one game, from its welcome to where the next begins.
void check_moves(std::string_view game) {
  std::optional<std::string> last_number;
  std::string offered;
  std::string digits_used;
  bool freshly_rounded = false;
  for (std::size_t start = 0; start < game.size();) {
    const std::string_view line = line_at(game, start);
    const std::size_t next = start + line.size() + 1;
    const std::string_view current = "The current number is: ";
    if (starts_with(line, current)) {
      const std::string_view number = line.substr(current.size());
      if (last_number) require(number == *last_number, "the current number is the one the last move left");
      const std::string_view parity = line_at(game, next);
      require(parity == "The number is even." || parity == "The number is odd.", "the number's parity is shown");
      check_position_parity(number, parity == "The number is even.", freshly_rounded);
    } else if (starts_with(line, "The available choices are: ")) {
      offered = std::string(line.substr(27));
    } else if (const std::optional<Equation> equation = equation_in(line)) {
      const char digit = static_cast<char>('0' + equation->digit);
      if (last_number) require(equation->before == *last_number, "a move goes on from the number shown last");
      require(offered.find(digit) != std::string::npos, "a move's digit was offered");
      require(digits_used.find(digit) == std::string::npos, "each digit is used once a game");
      require(equation->digit != 0 || equation->move_operator == '+' || equation->move_operator == '-',
              "no product or quotient with 0");
      digits_used.push_back(digit);
      const std::optional<long long> before = shown_tenths(equation->before);
      const std::optional<long long> after = shown_tenths(equation->after);
      if (before && after) {
        const std::vector<long long> results = exact_results(*before, equation->move_operator, equation->digit);
        bool exact = false;
        for (const long long result : results) exact = exact || result == *after;
        require(exact, "a move shown gives what exact decimal arithmetic does");
      }
      last_number = std::string(equation->after);
      freshly_rounded = equation->move_operator == '*' || equation->move_operator == '/';
    }
    start = next;
  }
}

// Every game's welcome, and the final result of each game that reached one.
void check_games(std::string_view screen, TextEncoding encoding) {
  const std::string_view welcome = "\n\tWelcome to tallyquibble!\n\t";
  const std::string_view final_number = "\nThe final number is ";
  for (std::size_t at = screen.find(welcome); at != std::string_view::npos;) {
    const std::size_t names_at = at + welcome.size() - 2;
    const Players players = players_welcomed(screen, names_at, encoding);
    const std::size_t next_game = screen.find(welcome, names_at);
    check_moves(screen.substr(names_at, next_game == std::string_view::npos ? std::string_view::npos : next_game - names_at));
    const std::size_t result = screen.find(final_number, names_at);
    if (result != std::string_view::npos && result < next_game) {
      check_final_result(screen, result + 1, players);
    }
    at = next_game;
  }
}

}  // namespace

// The Monkey's draws come from the input; the game calls the C library's
// rand(), which this definition takes the place of.
extern "C" int rand() noexcept {
  if (draws.taken < draws.count) return draws.values[draws.taken++];
  draws.sequence = draws.sequence * 1103515245U + 12345U;
  return static_cast<int>((draws.sequence / 65536U) % 32768U);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const TextEncoding encoding = encodings[data[0] % std::size(encodings)];
  const std::size_t draw_count = std::min<std::size_t>(data[1], size - 2);
  draws = Draws{data + 2, draw_count, 0, 1};
  const std::string_view typed(reinterpret_cast<const char*>(data) + 2 + draw_count, size - 2 - draw_count);

  fake::Console console(typed);
  console.read_lines_in(encoding);
  bool quit = false;
  try {
    setup_console();
    play_splash();
    require(run_main_loop() == 0, "Quit ends the game with status 0");
    quit = true;
  } catch (const fake::EndOfInput&) {
    require(console.unread() == 0, "the end of input comes only once every byte is read");
  }
  require(quit || console.unread() == 0, "the run ends by Quit or by the end of input");

  const std::string screen = console.transcript();
  check_no_stray_control(screen);
  check_games(screen, encoding);
  return 0;
}
