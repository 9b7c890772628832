#pragma once
// How the Monkey picks its move. Everything here is free of chance and of
// output: the random numbers come in through a source that behaves like the
// C runtime's rand(), so the same draws always give the same move.

#include "rules/pool.hpp"

#include <array>
#include <functional>

// Yields successive non-negative random values, as rand() does.
using RandomSource = std::function<int()>;

// Operator codes 0..3 stand for + - * / and follow that cycle.
char operator_character(int operator_code);

// The first digit from `digit` on, wrapping after 9, whose pool entry is 1.
// At least one digit must be available.
int next_available_digit(const NumberPool& pool, int digit);

struct MonkeyMove {
  int operator_code;
  char operator_character;
  int digit;
};

// The move together with how it was reached.
struct MonkeyChoice {
  MonkeyMove move;
  int draws;                       // random values taken from the source
  bool searched;                   // the parity search ran
  bool found;                      // the search ended on a result of the Monkey's side
  int candidates;                  // candidate numbers the search computed
  int passes;                      // passes the search began
  std::array<int, 5> pass_digits;  // the digit each of those passes tried
};

// Chooses the Monkey's move at level 1, 2 or 3 from the running number, the
// pool (at least one digit available) and the side player one plays.
MonkeyChoice choose_move(int level, double current_number, const NumberPool& pool,
                         bool player_one_even, const RandomSource& random);
