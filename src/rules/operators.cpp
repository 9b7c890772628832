/*
 * Looks a candidate up in the operator table, and refuses digit 0 for '*' and '/' alone.
 */
#include "rules/operators.hpp"

#include <algorithm>
#include <iterator>

bool is_move_operator(char candidate) {
  return std::find(std::begin(move_operators), std::end(move_operators), candidate) != std::end(move_operators);
}

bool multiplies_or_divides_by_zero(char move_operator, int digit) {
  return digit == 0 && (move_operator == '*' || move_operator == '/');
}
