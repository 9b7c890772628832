#pragma once
// The ten digits of a game, each of which may be played once.

#include <array>
#include <cstdint>

// Flag per digit 0..9: 1 while the digit is available, 0 once it was played.
// Whoever completes a move sets its digit's flag to 0.
using NumberPool = std::array<std::int32_t, 10>;

// True while the digit, 0..9, may still be played.
bool is_available(const NumberPool& pool, int digit);

// Takes the digit, 0..9, out of play.
void mark_used(NumberPool& pool, int digit);

// Makes all ten digits available again.
void reset_pool(NumberPool& pool);

// Writes each available digit followed by one space, then an end of line.
void print_available(const NumberPool& pool);

// True when no digit is left.
bool all_used(const NumberPool& pool);
