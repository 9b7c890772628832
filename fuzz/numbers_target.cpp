// Fuzz target: the arithmetic, the parity rule and how a number is shown.
// The input is read in three parts, each checked on its own:
//
// 1. A game's moves: a starting digit, then operator and digit pairs, each
//    digit from those still in the pool, * and / never with 0, until the
//    pool is spent. Every number such a game reaches stays below one
//    million in magnitude.
// 2. Moves beyond any game: the bytes left, with any digit as often as it
//    comes, for as long as the number stays where the rules are defined
//    (its ten-fold within the signed 32-bit range).
// 3. Any double at all from eight bytes, when it lies in that range (but
//    negative zero, which no move leaves).
//
// Each move is held against the exact result, worked out in long double
// (a double times a digit, or times ten, fits its 64 bits): a sum or
// difference is the exact one rounded to the nearest double; a product or
// quotient is the nearest tenth to the exact one, halves away from zero.
// Every number reached is shown as six significant digits rounded
// correctly, in the layout the display promises; its parity is that of the
// tenths digit of its ten-fold, or where that is 0 of its units digit; and
// a freshly rounded product or quotient has the parity its display shows.

#include "property.hpp"
#include "rules/arithmetic.hpp"
#include "rules/display.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

constexpr char operators[] = {'+', '-', '*', '/'};

// Where the rules are defined: the ten-fold of the number, and of the number
// nudged by a twentieth before it is rounded, truncate into 32 bits.
constexpr double defined_limit = 214748364.0 - 1.0;

bool is_defined(double number) { return std::isfinite(number) && std::fabs(number) < defined_limit; }

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position = 0;

  bool has(std::size_t count) const { return size - position >= count; }
  unsigned next() { return data[position++]; }
};

// ------------------------------------------------------------------ the reference

using wide = long double;
static_assert(std::numeric_limits<wide>::digits >= 64, "a double times a digit and ten is exact in a long double");

// The parity rule as the game means it: on the ten-fold of the number as a
// double holds it (the exact ten-fold rounded once), which the lowest bits
// of the number can move across a tenth. Even when the tenths digit of that
// ten-fold is even, or is 0 and the units digit is even.
bool even_by_reference(double number) {
  const wide held = static_cast<double>(static_cast<wide>(number) * 10);
  const auto digits = static_cast<long long>(std::fabs(std::trunc(held)));
  const long long tenths = digits % 10;
  const long long units = digits / 10 % 10;
  return (tenths != 0 ? tenths : units) % 2 == 0;
}

wide half_ulp(double number) {
  const double magnitude = std::fabs(number);
  return (static_cast<wide>(std::nextafter(magnitude, std::numeric_limits<double>::infinity())) - magnitude) / 2;
}

bool same_double(double one, double other) { return std::memcmp(&one, &other, sizeof one) == 0; }

// k tenths as the nearest double; k / 10 has no binary expansion with a long
// run of equal bits, so rounding it first to long double and then to double
// gives the nearest double too.
double tenths_as_double(wide tenths) { return static_cast<double>(tenths / 10); }

void check_against_exact(double before, char move_operator, int digit, double after) {
  if (move_operator == '+' || move_operator == '-') {
    const wide exact = move_operator == '+' ? before + static_cast<wide>(digit) : before - static_cast<wide>(digit);
    require(std::fabs(after - exact) <= half_ulp(after) + std::fabs(exact) * 0x1p-62L,
            "a sum or difference is the exact one rounded to the nearest double");
    return;
  }
  const wide exact = move_operator == '*' ? before * static_cast<wide>(digit) : before / static_cast<wide>(digit);
  const wide tenths = std::fabs(exact) * 10;
  const wide below = std::floor(tenths);
  const wide fraction = tenths - below;
  // Where the ten-fold lies a hair from a half, the double steps the game
  // rounds by may leave it on either side (0.35 becomes 0.3).
  const bool near_half = std::fabs(fraction - 0.5L) <= (tenths + 1) * 0x1p-45L;
  bool matches = false;
  for (const wide candidate : {below, below + 1}) {
    if (!near_half && (candidate == below) != (fraction < 0.5L)) continue;
    const double magnitude = tenths_as_double(candidate);
    matches = matches || same_double(after, exact < 0 && candidate != 0 ? -magnitude : magnitude);
  }
  require(matches, "a product or quotient is the nearest tenth to the exact one, halves away from zero");
}

// ------------------------------------------------------------------ the display

// The value rounded to six significant digits, by a conversion independent
// of the stream the display uses.
double six_digits(double number) {
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size() - 1, number,
                                     std::chars_format::scientific, 5);
  require(written.ec == std::errc{}, "six significant digits fit the buffer");
  return std::strtod(text.data(), nullptr);
}

int decimal_exponent(double rounded) {
  std::array<char, 64> text{};
  std::to_chars(text.data(), text.data() + text.size() - 1, rounded, std::chars_format::scientific, 5);
  return std::atoi(std::strchr(text.data(), 'e') + 1);
}

void check_layout(const std::string& shown, double rounded) {
  require(!shown.empty(), "a number shows as something");
  require(shown.find('+') == std::string::npos || shown.find("e+") != std::string::npos,
          "no plus sign but an exponent's");
  require(shown != "-0", "no negative zero on the screen");
  const std::size_t digits_start = shown.front() == '-' ? 1 : 0;
  require(shown.size() > digits_start && shown[digits_start] >= '0' && shown[digits_start] <= '9',
          "a number begins with a digit after any minus sign");
  const bool leading_zero = shown[digits_start] == '0' && shown.size() > digits_start + 1 &&
                            shown[digits_start + 1] != '.';
  require(!leading_zero, "no leading zeros");
  const std::size_t exponent_at = shown.find('e');
  const std::string mantissa = shown.substr(0, exponent_at);
  if (mantissa.find('.') != std::string::npos) {
    require(mantissa.back() != '0' && mantissa.back() != '.', "no trailing zeros and no bare point");
  }
  if (rounded != 0.0) {
    const int exponent = decimal_exponent(rounded);
    const bool positional = exponent >= -4 && exponent < 6;
    require(positional == (exponent_at == std::string::npos), "positional exactly from 1e-4 up to below 1e6");
  }
}

void check_display(double number) {
  const std::string shown = format_number(number);
  const double rounded = six_digits(number);
  require(std::strtod(shown.c_str(), nullptr) == rounded, "the display reads back as six significant digits");
  check_layout(shown, rounded);
}

void check_number(double number) {
  check_display(number);
  require(is_even_value(number) == even_by_reference(number), "parity as the rule decides it");
}

// The parity the display shows: its tenths digit if it has one, else its
// integer part. Meaningful while the display keeps the tenths digit.
bool even_as_shown(const std::string& shown) {
  const std::size_t point = shown.find('.');
  const char last = point == std::string::npos ? shown.back() : shown[point + 1];
  return (last - '0') % 2 == 0;
}

void check_rounded(double after) {
  require(!std::signbit(after) || after != 0.0, "rounding never leaves a negative zero");
  if (std::fabs(after) < 99999.95) {
    require(is_even_value(after) == even_as_shown(format_number(after)),
            "a rounded number's parity is the one its display shows");
  }
}

double checked_move(double number, char move_operator, int digit) {
  const double after = moved_number(number, move_operator, digit);
  double applied = number;
  apply_move(applied, move_operator, digit);
  require(std::memcmp(&applied, &after, sizeof after) == 0, "apply_move leaves what moved_number gives");
  check_against_exact(number, move_operator, digit, after);
  check_number(after);
  if (move_operator == '*' || move_operator == '/') check_rounded(after);
  return after;
}

bool multiplies_or_divides_by_zero(char move_operator, int digit) {
  return digit == 0 && (move_operator == '*' || move_operator == '/');
}

void play_a_game(Input& input) {
  if (!input.has(1)) return;
  std::array<bool, 10> used{};
  int digit = static_cast<int>(input.next() % 10);
  used[static_cast<std::size_t>(digit)] = true;
  double number = digit;
  check_number(number);
  for (int spent = 1; spent < 10 && input.has(2);) {
    const char move_operator = operators[input.next() % 4];
    digit = static_cast<int>(input.next() % 10);
    while (used[static_cast<std::size_t>(digit)]) digit = (digit + 1) % 10;
    if (multiplies_or_divides_by_zero(move_operator, digit)) continue;
    used[static_cast<std::size_t>(digit)] = true;
    ++spent;
    number = checked_move(number, move_operator, digit);
    require(std::fabs(number) < 1e6, "a game's number stays below one million");
  }
}

void move_beyond_a_game(Input& input) {
  double number = 0;
  while (input.has(2)) {
    const char move_operator = operators[input.next() % 4];
    const int digit = static_cast<int>(input.next() % 10);
    if (multiplies_or_divides_by_zero(move_operator, digit)) continue;
    // Stop before the next move could leave the range the rules define.
    if (std::fabs(number) * 9.0 + 10.0 >= defined_limit) return;
    number = checked_move(number, move_operator, digit);
  }
}

void check_any_double(Input& input) {
  while (input.has(sizeof(double))) {
    double number = 0;
    std::memcpy(&number, input.data + input.position, sizeof number);
    input.position += sizeof number;
    // Negative zero is no move's result (rounding gives positive zero), and
    // the stream's format writes it "-0"; the layout check is for numbers
    // a move can leave.
    if (is_defined(number) && !(number == 0.0 && std::signbit(number))) check_number(number);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte says where the game ends and the moves beyond it begin;
  // the last eight bytes or more are read as doubles.
  if (size == 0) return 0;
  const std::size_t game_bytes = std::min<std::size_t>(data[0], size - 1);
  const std::size_t doubles_start = size - (size - 1 - game_bytes) / 2;
  Input game{data + 1, game_bytes};
  play_a_game(game);
  Input beyond{data + 1 + game_bytes, doubles_start - 1 - game_bytes};
  move_beyond_a_game(beyond);
  Input doubles{data + doubles_start, size - doubles_start};
  check_any_double(doubles);
  return 0;
}
