#include "rules/arithmetic.hpp"

#include <cstdint>

namespace {

// Truncation toward zero into a signed 32-bit integer, as the rules count.
std::int32_t truncated(double number) { return static_cast<std::int32_t>(number); }

}  // namespace

bool is_even_value(double number) {
  const std::int32_t tenfold = truncated(number * 10.0);
  const std::int32_t judged = (tenfold % 10 != 0) ? tenfold : truncated(number);
  return judged % 2 == 0;
}

// (x + 0.05) * 10 is two separately rounded steps on purpose: 0.35 comes out
// as 0.3 because the stored sum lands just below 4, and games depend on it.
double round_to_tenth(double number) {
  const double nudged = number > 0 ? number + 0.05 : number - 0.05;
  const std::int32_t tenths = truncated(nudged * 10.0);
  return static_cast<double>(tenths) / 10.0;
}

double moved_number(double current_number, char move_operator, int digit) {
  const double operand = static_cast<double>(digit);
  switch (move_operator) {
    case '+': return current_number + operand;
    case '-': return current_number - operand;
    case '*': return round_to_tenth(current_number * operand);
    case '/': return round_to_tenth(current_number / operand);
    default: return current_number;
  }
}

void apply_move(double& current_number, const char& last_operator, const int& last_digit) {
  current_number = moved_number(current_number, last_operator, last_digit);
}
