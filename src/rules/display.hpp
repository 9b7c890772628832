#pragma once
// How every number of the game is written: the standard stream's default
// format (general notation, six significant digits), one function for all
// screens so the format cannot drift between them.

#include <string>

std::string format_number(double number);
