#pragma once
// "The Monkey", the computer opponent of a one-player game.

#include "rules/pool.hpp"

// Plays one move for the Monkey at level 1, 2 or 3 (any other difficulty
// does nothing at all): shows the human's latest move once the Monkey has
// moved before, chooses and applies its own move, marks its digit used,
// shows the move, waits for a key and hands the turn to player one.
void computer_turn(int difficulty, double& current_number, NumberPool& pool, bool player_one_even,
                   bool& player_one_to_move, char& last_operator, int last_digit,
                   double& previous_number, int& computer_has_moved);
