#include "rules/display.hpp"

#include <cstdio>

std::string format_number(double number) {
  // printf's %g is the standard stream's default format (general notation,
  // six significant digits) without the streams and locales behind it. The
  // game never calls setlocale, so the C locale stays "C": a decimal point
  // and no digit grouping, whatever C++ locale anyone installs.
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%g", number);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string format_equation(double before, char move_operator, int digit, double after) {
  return format_number(before) + " " + move_operator + " " + std::to_string(digit) + " = " +
         format_number(after);
}
