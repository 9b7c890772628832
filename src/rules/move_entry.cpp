/*
 * Reads a move's two keys into the caller's variables without judging them, then checks digit and
 * operator separately, each check printing its own refusal.
 */
#include "rules/move_entry.hpp"

#include "rules/operators.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"
#include "text/translation.hpp"


void read_move(char& last_operator, int& last_digit) {
  out::text(text::say("Please enter an operator, and then an available number: "));
  last_operator = static_cast<char>(platform::read_key());
  // Key '7' gives 7, while 'a' (97) gives 49, which check_digit refuses.
  last_digit = platform::read_key() - '0';
  out::line();
}

// The digit is judged before the operator, so a refused move gets exactly
// one message: range first, then availability.
bool check_digit(int digit, const NumberPool& pool) {
  if (digit < 0 || digit > 9) {
    out::line(text::say("Invalid Number!"));
    return false;
  }
  // The pool is indexed unchecked, so the range test has to come first.
  if (!is_available(pool, digit)) {
    out::line(text::say("That number has already been chosen!"));
    return false;
  }
  return true;
}

bool check_operator(const char& last_operator, int digit) {
  // Comes before the operator test, which would accept '*' with digit 0.
  if (multiplies_or_divides_by_zero(last_operator, digit)) {
    out::line(text::say("You cannot multiply or divide by 0."));
    return false;
  }
  if (is_move_operator(last_operator)) return true;
  out::line(text::say("That is not a valid operator"));
  return false;
}
