#pragma once
// Player one's exact chance of winning from a position, when each seat plays
// a known strategy or plays perfectly. A position is searched once: the
// memo holds it by its digits left and the exact double of its number
// (whose move it is follows from the count), so games that meet again share
// the search.

#include "play.hpp"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct Seats {
  Strategy one;          // player one: side, starting digit, moves 2, 4, 6, 8
  Strategy two;          // player two, the Monkey's seat: moves 1, 3, 5, 7, 9
  bool player_one_even;  // the side player one picked
};

struct PositionKey {
  std::uint16_t digits;  // bit d set while digit d is available
  std::uint64_t number;  // the double's bits: the winner can hang on the last one
  bool operator==(const PositionKey&) const = default;
};

struct PositionKeyHash {
  std::size_t operator()(const PositionKey& key) const;
};

// One search: the seats and what it has learnt so far. Its memo is valid for
// these seats only.
struct Search {
  Seats seats;
  std::unordered_map<PositionKey, double, PositionKeyHash> memo;
};

// Exact up to double rounding of the sums of chances. A perfect player one
// takes the move best for it; a perfect player two the one worst for player
// one. With both seats perfect the answer is 0 or 1.
double player_one_win_chance(Search& search, const Position& position);

// From player one's starting digit, with the side the seats name.
double opening_win_chance(Search& search, int starting_digit);
