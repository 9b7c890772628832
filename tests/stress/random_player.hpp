#pragma once
// A random player for whole runs of the game, from the first menu to Quit.
//
// It answers every wait the way a careless person would: mostly with a key
// the game must take, now and then with a byte it must refuse (letters,
// controls, digits, operators, bytes of 128 and above), and names of every
// kind. It keeps its own account of each game, worked out from the rules and
// never from the game's code, and from it writes down, in order, the texts
// the screen must show: each turn's number, parity and digits left, each
// refusal's message, each move's result and each game's verdict.
//
// It is meant as the fake console's responder: handed the transcript, it
// gives the input up to the next point where it has to read the screen (the
// Monkey's move, which it cannot know ahead) or up to Quit.

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

// One game as the player works it out.
struct Ledger {
  std::array<bool, 10> available{};
  int digits_used = 0;
  double number = 0;
  int players = 0;
  bool player_one_even = false;
  bool player_one_to_move = false;  // whom the next announcement names
  bool monkey_has_moved = false;
  std::string player_one_name;  // as the game keeps them
  std::string player_two_name;
  std::string last_move;  // "before op digit = after" of the latest human move
};

struct Player {
  // The engine is seeded once, as it is built: seeding costs as much as a
  // short run's draws, and there are many runs.
  explicit Player(unsigned seed) : random(seed) {}

  std::mt19937 random;
  int games_left = 0;
  std::size_t byte_limit = 0;  // more input than this and the run has failed
  Ledger game;
  std::vector<std::string> expected;  // texts the screen must show, in this order
  std::string input;                  // everything handed to the game so far
  bool started = false;
  bool awaiting_monkey = false;  // input ends where the Monkey's move is shown
  bool quit_typed = false;
  std::string failure;  // the first thing that went wrong, if anything did
};

// A player who will play one to three games, seeded for replay.
Player new_player(unsigned seed);

// The next input for the game, given the transcript so far; "" once the run
// is over or has gone wrong (player.failure then says why).
std::string respond(Player& player, std::string_view transcript);

// The first of the expected texts that the transcript does not show after
// the ones before it, or "" when every one is there in order.
std::string first_missing(const std::vector<std::string>& expected, const std::string& transcript);

}  // namespace soak
