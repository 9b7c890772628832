#include "rules/operators.hpp"

#include <algorithm>
#include <iterator>

bool is_move_operator(char candidate) {
  return std::find(std::begin(kMoveOperators), std::end(kMoveOperators), candidate) != std::end(kMoveOperators);
}

bool multiplies_or_divides_by_zero(char move_operator, int digit) {
  return digit == 0 && (move_operator == '*' || move_operator == '/');
}
