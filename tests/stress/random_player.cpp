#include "random_player.hpp"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

namespace soak {

namespace {

// ---------------------------------------------------------------------------
// The rules, written out again here from the rules themselves, so the soak
// grades the game against an account it did not take from the game's code.
//
// Why a ledger at all: the screen shows numbers rounded to six significant
// digits, while parity (and so the winner) follows the stored double, down to
// its lowest bits (2.3 - 1 is judged even). Parity read back from a printed
// number would be unsound. So the player replays every accepted move with
// this arithmetic, holds the exact double, and checks both ways: each number
// the game prints must be the ledger's number printed the same way, and each
// parity line and verdict must be the ledger's parity.
// ---------------------------------------------------------------------------

bool is_open(const Ledger& game, int digit) { return game.available[static_cast<std::size_t>(digit)]; }

void close_digit(Ledger& game, int digit) { game.available[static_cast<std::size_t>(digit)] = false; }

// Conversion to an integer truncates toward zero into 32 bits.
std::int32_t toward_zero(double number) { return static_cast<std::int32_t>(number); }

// By the tenths digit when the ten-fold has one, else by the integer part.
bool counts_as_even(double number) {
  const std::int32_t tenfold = toward_zero(number * 10.0);
  const std::int32_t judged = tenfold % 10 != 0 ? tenfold : toward_zero(number);
  return judged % 2 == 0;
}

// (x ± 0.05) × 10, truncated, over 10: each step rounded to double on its own.
double to_one_decimal(double number) {
  const double nudged = number > 0 ? number + 0.05 : number - 0.05;
  return static_cast<double>(toward_zero(nudged * 10.0)) / 10.0;
}

double after_move(double number, char move_operator, int digit) {
  const double operand = digit;
  if (move_operator == '+') return number + operand;
  if (move_operator == '-') return number - operand;
  if (move_operator == '*') return to_one_decimal(number * operand);
  return to_one_decimal(number / operand);
}

// The stream's default: general notation, six significant digits. One
// stream serves every number: setting a stream up costs far more than the
// number, and nothing but numbers in the default notation goes through it.
std::string shown(double number) {
  static std::ostringstream text;
  text.str({});
  text << number;
  return text.str();
}

// The game echoes printable ASCII keys only.
std::string echoed(std::string_view keys) {
  std::string echo;
  for (char key : keys) {
    if (key >= 32 && key <= 126) echo += key;
  }
  return echo;
}

// The rules bound the running number below a million in magnitude.
constexpr double number_bound = 1'000'000;

const std::string move_prompt = "Please enter an operator, and then an available number: ";
const std::string pause_prompt = "Press any key to continue . . . ";
const std::string header_end = "********************************************************\n\n";
const std::string digit_keys = "0123456789";

// ---------------------------------------------------------------------------
// Chance.
// ---------------------------------------------------------------------------

// How often a prompt first gets a key it must refuse: enough to visit every
// refusal thousands of times, few enough for games to reach their end.
constexpr double refusal_share = 0.2;
constexpr double instructions_share = 0.1;
constexpr double empty_name_share = 0.1;
constexpr int longest_typed_name = 30;  // characters; the game keeps 19

bool chance(Player& player, double share) {
  return std::bernoulli_distribution(share)(player.random);
}

int pick(Player& player, int lowest, int highest) {
  return std::uniform_int_distribution<int>(lowest, highest)(player.random);
}

char any_byte_but(Player& player, std::string_view accepted) {
  for (;;) {
    const char byte = static_cast<char>(pick(player, 0, 255));
    if (accepted.find(byte) == std::string_view::npos) return byte;
  }
}

int any_available_digit(Player& player) {
  for (;;) {
    const int digit = pick(player, 0, 9);
    if (is_open(player.game, digit)) return digit;
  }
}

bool fail(Player& player, const std::string& why) {
  if (player.failure.empty()) player.failure = why;
  return false;
}

// Keys the prompt must refuse, now and then, then the one that answers it.
void answer_key(Player& player, std::string& out, std::string_view accepted, char answer) {
  while (chance(player, refusal_share)) out += any_byte_but(player, accepted);
  out += answer;
}

struct Name {
  std::string typed;
  std::string kept;  // the first 19 characters
};

// Letters, spaces and punctuation, with characters of two, three and four
// UTF-8 bytes among them; a character is never split.
Name random_name(Player& player) {
  static const char* const characters[] = {"a", "Z", "m", " ", "-", "'", "7",
                                            "\xc3\xa9", "\xc3\x9f", "\xe2\x82\xac", "\xf0\x9f\x90\x92"};
  constexpr int character_kinds = sizeof characters / sizeof *characters;
  Name name;
  const int length = chance(player, empty_name_share) ? 0 : pick(player, 1, longest_typed_name);
  for (int at = 0; at < length; ++at) {
    const std::string character = characters[pick(player, 0, character_kinds - 1)];
    name.typed += character;
    if (at < 19) name.kept += character;
  }
  return name;
}

// ---------------------------------------------------------------------------
// A game, as the player plays it and books it.
// ---------------------------------------------------------------------------

std::string available_list(const Ledger& game) {
  std::string list;
  for (int digit = 0; digit <= 9; ++digit) {
    if (is_open(game, digit)) list += std::to_string(digit) + " ";
  }
  return list;
}

std::string side_of(bool even) { return even ? "even" : "odd"; }

// Books a move the rules accept; false when it takes the number out of range.
bool book_move(Player& player, char move_operator, int digit) {
  Ledger& game = player.game;
  if (!is_open(game, digit)) return fail(player, "a digit was used twice");
  close_digit(game, digit);
  ++game.digits_used;
  game.number = after_move(game.number, move_operator, digit);
  if (std::fabs(game.number) >= number_bound) {
    return fail(player, "the number left the rules' range: " + shown(game.number));
  }
  return true;
}

void set_up_game(Player& player, std::string& out) {
  Ledger& game = player.game;
  game = Ledger{};
  game.available.fill(true);
  answer_key(player, out, "123", '2');
  game.players = pick(player, 1, 2);
  answer_key(player, out, "12", static_cast<char>('0' + game.players));
  const Name one = random_name(player);
  out += one.typed + "\n";
  game.player_one_name = one.kept;
  if (game.players == 2) {
    const Name two = random_name(player);
    out += two.typed + "\n";
    game.player_two_name = two.kept;
  } else {
    game.player_two_name = "The Monkey";
    answer_key(player, out, "123", static_cast<char>('0' + pick(player, 1, 3)));
  }
  game.player_one_even = chance(player, 0.5);
  answer_key(player, out, "eo", game.player_one_even ? 'e' : 'o');
  out += static_cast<char>(pick(player, 0, 255));  // the welcome pause takes any byte

  const int start = pick(player, 0, 9);
  player.expected.push_back("The available choices are: 0 1 2 3 4 5 6 7 8 9 \n" +
                            game.player_one_name + ", please enter a number to start: ");
  answer_key(player, out, digit_keys, static_cast<char>('0' + start));
  close_digit(game, start);
  game.digits_used = 1;
  game.number = start;
}

// One move the rules refuse, with the one message it must get. The digit is
// judged first (range, then availability), the operator after.
void refused_move(Player& player, std::string& out) {
  const Ledger& game = player.game;
  std::string keys;
  std::string message;
  const int kind = pick(player, 0, 3);
  if (kind == 1 && game.digits_used > 0) {
    int used = pick(player, 0, 9);
    while (is_open(game, used)) used = (used + 1) % 10;
    keys = {static_cast<char>(pick(player, 0, 255)), static_cast<char>('0' + used)};
    message = "That number has already been chosen!\n";
  } else if (kind == 2 && is_open(game, 0)) {
    keys = {chance(player, 0.5) ? '*' : '/', '0'};
    message = "You cannot multiply or divide by 0.\n";
  } else if (kind == 3) {
    keys = {any_byte_but(player, "+-*/"), static_cast<char>('0' + any_available_digit(player))};
    message = "That is not a valid operator\n";
  } else {
    keys = {static_cast<char>(pick(player, 0, 255)), any_byte_but(player, digit_keys)};
    message = "Invalid Number!\n";
  }
  out += keys;
  player.expected.push_back(echoed(keys) + "\n" + message + move_prompt);
}

void human_turn(Player& player, std::string& out) {
  Ledger& game = player.game;
  const bool player_one = game.players == 1 || game.player_one_to_move;
  if (game.players == 2) game.player_one_to_move = !game.player_one_to_move;
  const std::string& name = player_one ? game.player_one_name : game.player_two_name;
  player.expected.push_back(
      name + ", it's your turn and you're trying to make it " +
      side_of(player_one == game.player_one_even) + "!\n" +
      "The current number is: " + shown(game.number) + "\n" +
      (counts_as_even(game.number) ? "The number is even.\n" : "The number is odd.\n") +
      "The available choices are: " + available_list(game) + "\n\n" + move_prompt);

  while (chance(player, refusal_share)) refused_move(player, out);
  const int digit = any_available_digit(player);
  char move_operator = "+-*/"[pick(player, 0, 3)];
  if (digit == 0 && (move_operator == '*' || move_operator == '/')) move_operator = "+-"[pick(player, 0, 1)];
  const std::string keys = {move_operator, static_cast<char>('0' + digit)};
  out += keys;
  player.expected.push_back(keys + "\n\n");

  const double before = game.number;
  if (!book_move(player, move_operator, digit)) return;
  game.last_move = shown(before) + " " + move_operator + " " + std::to_string(digit) + " = " +
                   shown(game.number);
  if (game.digits_used == 10) return;
  // Two players see the move under the header; the Monkey shows it first thing.
  player.expected.push_back(game.players == 2 ? "\n" + game.last_move + "\n"
                                              : game.last_move + "\n\nIt is the Monkey's turn!\n");
}

void finish_game(Player& player, std::string& out) {
  const Ledger& game = player.game;
  const bool even = counts_as_even(game.number);
  player.expected.push_back("The final number is " + shown(game.number) + ".\n" +
                            "The final number is " + side_of(even) + ".\n" +
                            (even == game.player_one_even ? game.player_one_name + " is the winner!\n"
                                                          : game.player_two_name + " is the Winner!\n") +
                            pause_prompt);
  out += static_cast<char>(pick(player, 0, 255));  // the final pause
}

// From the menu on: whole two-player games, until a one-player game reaches
// the Monkey's first move or the player quits.
void play_from_menu(Player& player, std::string& out) {
  for (;;) {
    if (chance(player, instructions_share)) {
      answer_key(player, out, "123", '1');
      out += static_cast<char>(pick(player, 0, 255));  // the instructions' pause
    }
    if (player.games_left == 0) {
      answer_key(player, out, "123", '3');
      player.quit_typed = true;
      return;
    }
    --player.games_left;
    set_up_game(player, out);
    if (player.game.players == 1) {
      player.awaiting_monkey = true;
      return;
    }
    while (player.game.digits_used < 10 && player.failure.empty()) human_turn(player, out);
    finish_game(player, out);
  }
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Reads the Monkey's move off the screen, holds it to the rules and books it.
bool book_monkey_move(Player& player, std::string_view transcript) {
  static const std::string marker = "It is the Monkey's turn!\nThe Monkey chooses: ";
  Ledger& game = player.game;
  const std::size_t at = transcript.rfind(marker);
  if (at == std::string_view::npos) return fail(player, "the Monkey did not move where it was due");
  // Its first turn of a game stands right under the header; later ones first
  // show the human's latest move.
  const std::string_view before = transcript.substr(0, at);
  if (!ends_with(before, game.monkey_has_moved ? game.last_move + "\n\n" : header_end)) {
    return fail(player, "the Monkey's turn does not begin as it should");
  }
  const std::string_view shown_move = transcript.substr(at + marker.size());
  if (shown_move.size() < 2) return fail(player, "the Monkey's move is cut short");
  const char move_operator = shown_move[0];
  const int digit = shown_move[1] - '0';
  if (std::string_view("+-*/").find(move_operator) == std::string_view::npos || digit < 0 || digit > 9) {
    return fail(player, "the Monkey played something that is no move");
  }
  if (digit == 0 && (move_operator == '*' || move_operator == '/')) {
    return fail(player, "the Monkey multiplied or divided by 0");
  }
  const double before_move = game.number;
  if (!book_move(player, move_operator, digit)) return false;
  game.monkey_has_moved = true;
  const std::string expected = std::string{move_operator, shown_move[1]} + "\n" + shown(before_move) +
                               " " + move_operator + " " + std::to_string(digit) + " = " +
                               shown(game.number) + "\n" + pause_prompt;
  if (shown_move != expected) return fail(player, "the Monkey's move reads\n" + std::string(shown_move) +
                                                  "\ninstead of\n" + expected);
  return true;
}

// After the Monkey's move: its pause, then the human's move or the verdict.
void play_after_monkey(Player& player, std::string& out) {
  out += static_cast<char>(pick(player, 0, 255));
  if (player.game.digits_used < 10) {
    human_turn(player, out);
    player.awaiting_monkey = true;
    return;
  }
  finish_game(player, out);
  play_from_menu(player, out);
}

}  // namespace

Player new_player(unsigned seed) {
  Player player(seed);
  player.games_left = pick(player, 1, 3);
  // A run of three games with every refusal the player might type stays far
  // below this; past it the game is taking input it should not.
  player.byte_limit = 4096;
  return player;
}

std::string respond(Player& player, std::string_view transcript) {
  if (!player.failure.empty()) return "";
  std::string out;
  if (!player.started) {
    player.started = true;
    play_from_menu(player, out);
  } else if (player.awaiting_monkey) {
    player.awaiting_monkey = false;
    if (!book_monkey_move(player, transcript)) return "";
    play_after_monkey(player, out);
  } else {
    fail(player, player.quit_typed ? "the game asked for input after Quit"
                                   : "the game asked for input where none was due");
    return "";
  }
  player.input += out;
  if (player.input.size() > player.byte_limit) {
    fail(player, "the run took more than " + std::to_string(player.byte_limit) + " bytes of input");
    return "";
  }
  if (!player.failure.empty()) return "";
  return out;
}

std::string first_missing(const std::vector<std::string>& expected, const std::string& transcript) {
  std::size_t from = 0;
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const std::size_t at = transcript.find(expected[index], from);
    if (at == std::string::npos) {
      return "expected text #" + std::to_string(index) + ":\n" + expected[index] +
             "\nafter position " + std::to_string(from) + ", where the screen reads:\n" +
             transcript.substr(from, 1500);
    }
    from = at + expected[index].size();
  }
  return "";
}

}  // namespace soak
