/*
 * Keeps a game's digits as flags in the caller's pool, with the digit itself as the unchecked
 * index.
 */
#include "rules/pool.hpp"

#include "console/text_output.hpp"

#include <algorithm>

bool is_available(const NumberPool& pool, int digit) {
  return pool[static_cast<std::size_t>(digit)] == 1;
}

void mark_used(NumberPool& pool, int digit) { pool[static_cast<std::size_t>(digit)] = 0; }

void reset_pool(NumberPool& pool) { pool.fill(1); }

void print_available(const NumberPool& pool) {
  for (int digit = 0; digit <= 9; ++digit) {
    if (is_available(pool, digit)) out::text(digit, " ");
  }
  out::line();
}

// Counts flags that are exactly 0, so one digit still at 1 makes this false.
bool all_used(const NumberPool& pool) {
  return std::count(pool.begin(), pool.end(), 0) == 10;
}
