#pragma once
// Reading and judging a human move: an operator key and a digit key.

#include "rules/pool.hpp"

// Prompts, then reads the two keys of a move. The operator is the first key's
// code; the digit is the second key's code minus 48 and may be any integer.
// Nothing is validated here.
void read_move(char& last_operator, int& last_digit);

// True when the digit is 0..9 and still available; otherwise writes why not.
bool check_digit(int digit, const NumberPool& pool);

// True when the operator is one of + - * / and does not multiply or divide
// by zero; otherwise writes why not.
bool check_operator(const char& last_operator, int digit);
