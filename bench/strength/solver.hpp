#pragma once
// Player one's exact chance of winning, for many pairs of seats at once,
// solved layer by layer on the number of digits left. First every position
// reachable from the roots is found once, with the position each legal move
// leads to; then the chances go back from the final numbers to the roots,
// one layer at a time, so only two layers of chances are ever held.
//
// Every strategy but a perfect seat decides from the digits left and the
// parity of each legal move's result alone: random play, greedy play and the
// Monkey (choose_move looks at the number only through the parity of a
// candidate's result). That pair is a position's view; a strategy's move
// distribution is worked out once per view by the game's own code and
// shared by every position that shows it. Positions are told apart by the
// exact bits of their double: two numbers that print alike can round apart.

#include "strength/play.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Seats {
  Strategy one;          // player one: side, starting digit, moves 2, 4, 6, 8
  Strategy two;          // player two, the Monkey's seat: moves 1, 3, 5, 7, 9
  bool player_one_even;  // the side player one picked
};

// The positions with a given number of digits left. A position's children
// are the positions its legal moves leave, in legal_moves order, as indices
// into the layer below; they follow one another position by position.
struct Layer {
  std::vector<std::uint32_t> view;      // per position, into GameGraph::views
  std::vector<std::uint32_t> children;  // none in the final layer
};

struct GameGraph {
  std::vector<Layer> layers;            // [digits left]; [0] holds the final numbers
  std::vector<bool> final_even;         // per final position: is its number even
  std::vector<Position> views;          // the first position found showing each view
  std::vector<std::uint32_t> roots;     // per root given, its index in the top layer
  int top = 0;                          // the roots' digits left
};

// Every position reachable from the roots, which must all have the same
// number of digits left (at least one).
GameGraph build_graph(const std::vector<Position>& roots);

// Positions with a move left: those the solve decides.
std::size_t positions_with_a_move(const GameGraph& graph);

// Player one's chance from each root, for each pair of seats: [seats][root].
// A perfect player one takes the move best for it, a perfect player two the
// one worst for player one; any other seat is the exact expectation over its
// distribution, the Monkey's weighted for draws on 0..draw_values-1. Exact up
// to double rounding of the sums of chances; with both seats perfect, 0 or 1.
std::vector<std::vector<double>> solve(const GameGraph& graph, const std::vector<Seats>& seats,
                                       long long draw_values = kGameDrawValues);

// How many pairs of seats one pass over the layers carries: the chances of
// two layers, this many per position, are most of the solve's memory.
constexpr std::size_t seats_per_pass = 8;
