#include "rules/display.hpp"

#include <locale>
#include <sstream>

std::string format_number(double number) {
  // A fresh stream carries the default format whatever anyone did to cout,
  // and the classic locale keeps a decimal point and no digit grouping even
  // if someone changed the global locale.
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << number;
  return text.str();
}

std::string format_equation(double before, char move_operator, int digit, double after) {
  return format_number(before) + " " + move_operator + " " + std::to_string(digit) + " = " +
         format_number(after);
}
