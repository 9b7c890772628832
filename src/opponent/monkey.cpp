#include "opponent/monkey.hpp"

// Placeholder until the Monkey lands: it never moves.
void computer_turn(int, double&, NumberPool&, bool, bool&, char&, int, double&, int&) {}
