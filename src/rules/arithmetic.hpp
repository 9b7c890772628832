#pragma once
// The arithmetic of a move and the parity rule that decides the winner.
//
// All of it is IEEE double arithmetic with every operation rounded to double
// before the next; the build forbids fused multiply-add and extended
// precision, because the lowest bits of the stored value can decide a game.

// True when the number counts as even: by its tenths digit when it has one,
// else by its integer part.
bool is_even_value(double number);

// Brings a number to one decimal place, halves away from zero as far as the
// stored double allows.
double round_to_tenth(double number);

// The number a move leaves: sums and differences as computed, products and
// quotients brought to one decimal place. Any other operator changes nothing.
double moved_number(double current_number, char move_operator, int digit);

// Applies a move to the running number.
void apply_move(double& current_number, const char& last_operator, const int& last_digit);
