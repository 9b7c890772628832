#pragma once
// The operators of a move and the one pairing the rules refuse. The human's
// move check, the Monkey and the strength table's seats all ask here.

// The four operators of a move, in the order the Monkey's draws number them.
inline constexpr char move_operators[] = {'+', '-', '*', '/'};

// True for one of move_operators.
bool is_move_operator(char candidate);

// A product or a quotient with 0: refused, whoever moves.
bool multiplies_or_divides_by_zero(char move_operator, int digit);
