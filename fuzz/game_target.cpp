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
// is one the name rule could have kept; and each final result names as the
// winner the player whose side the final number's parity, as shown, is.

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
#include <string>
#include <string_view>

namespace {

using platform::TextEncoding;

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
  require(name_checks::checked_characters(name, encoding) <= longest_name, "a name on screen is no longer than kept");
  require(keep_name(name, encoding) == name, "a name on screen is one the rule keeps");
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

// Every game's welcome, and the final result of each game that reached one.
void check_games(std::string_view screen, TextEncoding encoding) {
  const std::string_view welcome = "\n\tWelcome to tallyquibble!\n\t";
  const std::string_view final_number = "\nThe final number is ";
  for (std::size_t at = screen.find(welcome); at != std::string_view::npos;) {
    const std::size_t names_at = at + welcome.size() - 2;
    const Players players = players_welcomed(screen, names_at, encoding);
    const std::size_t next_game = screen.find(welcome, names_at);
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
