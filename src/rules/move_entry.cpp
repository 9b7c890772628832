#include "rules/move_entry.hpp"

#include "platform/platform.hpp"

#include <iostream>

namespace {

bool is_operator(char candidate) {
  return candidate == '+' || candidate == '-' || candidate == '/' || candidate == '*';
}

}  // namespace

void read_move(char& last_operator, int& last_digit) {
  std::cout << "Please enter an operator, and then an available number: ";
  last_operator = static_cast<char>(platform::read_key());
  last_digit = platform::read_key() - '0';
  std::cout << std::endl;
}

// The digit is judged before the operator, so a refused move gets exactly
// one message: range first, then availability.
bool check_digit(int digit, const NumberPool& pool) {
  if (digit < 0 || digit > 9) {
    std::cout << "Invalid Number!" << std::endl;
    return false;
  }
  if (!is_available(pool, digit)) {
    std::cout << "That number has already been chosen!\n";
    return false;
  }
  return true;
}

bool check_operator(const char& last_operator, int digit) {
  if (digit == 0 && (last_operator == '*' || last_operator == '/')) {
    std::cout << "You cannot multiply or divide by 0.\n";
    return false;
  }
  if (is_operator(last_operator)) return true;
  std::cout << "That is not a valid operator\n";
  return false;
}
