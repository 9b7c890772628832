#pragma once
// How every number of the game is written: the standard stream's default
// format (general notation, six significant digits), one function for all
// screens so the format cannot drift between them.

#include <string>

std::string format_number(double number);

// A move as an equation, "7 * 3 = 21": the number before, the operator, the
// digit, and the number after.
std::string format_equation(double before, char move_operator, int digit, double after);
