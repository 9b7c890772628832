#include "rules/display.hpp"

#include <sstream>

std::string format_number(double number) {
  // A fresh stream carries the default format whatever anyone did to cout.
  std::ostringstream text;
  text << number;
  return text.str();
}
