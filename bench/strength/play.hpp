#pragma once
// The ways a seat can play a game of Tallyquibble, for measuring the Monkey:
// the legal moves of a position, the exact chance of each move a strategy
// makes there, and one move drawn as a game would draw it. The rules and the
// Monkey are the game's own (rules/, opponent/); nothing here restates them.

#include "rules/pool.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The running number and the digits still to play. Whose move it is follows
// from the count: player two makes the moves with an odd count left (9, 7, 5,
// 3, 1), player one those with an even count.
struct Position {
  NumberPool pool;
  double number;
};

struct Move {
  char operator_character;  // + - * /
  int digit;
};

int digits_left(const NumberPool& pool);
bool player_one_to_move(const NumberPool& pool);

// Player one's starting digit on a full pool.
Position opening(int starting_digit);

// The position a move leaves, by the game's own arithmetic.
Position after(const Position& position, Move move);

// Every move the human's move check accepts: an available digit with any
// operator, except * and / with 0.
struct Moves {
  std::array<Move, 40> items;
  int count = 0;
};
Moves legal_moves(const NumberPool& pool);

enum class Strategy {
  perfect,     // maximises its own chance of winning (the solver's seat only)
  random,      // a uniform legal move
  greedy,      // a uniform move whose result has its side's parity, if any; else random
  blindfolded, // the Monkey's level 1 procedure
  eye_patch,   // level 2
  barrel,      // level 3
};

std::string_view strategy_name(Strategy strategy);
// The Monkey's level for the three Monkey procedures, 0 for the others.
int monkey_level(Strategy strategy);
Strategy monkey_strategy(int level);

// How many values the Monkey's draws take: rand() yields 0..RAND_MAX. The
// figures can be worked out for another C runtime's range (the Windows
// build's RAND_MAX is 32767); it must be a power of two, as every C runtime
// we build for makes it.
constexpr long long kGameDrawValues = static_cast<long long>(RAND_MAX) + 1;
bool is_draw_range(long long draw_values);

// The chance that r % modulus == residue for r uniform on 0..draw_values-1,
// the values the game's rand() hands the Monkey. Exact: counted, not assumed.
double residue_probability(int residue, int modulus, long long draw_values = kGameDrawValues);

struct WeightedMove {
  Move move;
  double probability;
};
struct MoveDistribution {
  std::array<WeightedMove, 40> items;
  int count = 0;
};

// The chance of each move that `strategy` (not perfect) makes from the
// position, playing the side `mover_even` names. The Monkey's is derived by
// running the game's choose_move on every pair of draw residues it uses.
MoveDistribution move_distribution(Strategy strategy, const Position& position, bool mover_even,
                                   long long draw_values = kGameDrawValues);

// One game's own random values, from its own seed: the same seed always
// plays the same game.
struct GameDraws {
  std::uint64_t state;
  int draw_bits;                          // log2 of the draw range
  std::uint64_t next();
  int rand_like();                        // uniform on the draw range, as rand() yields
  int below(int count);                   // uniform on 0..count-1
};
GameDraws game_draws(std::uint64_t pairing, std::uint64_t game, long long draw_values = kGameDrawValues);

// The move `strategy` (not perfect) makes, drawn the way a game draws it: the
// Monkey procedures call choose_move with rand-like values, as the game does.
Move play_move(Strategy strategy, const Position& position, bool mover_even, GameDraws& draws);
