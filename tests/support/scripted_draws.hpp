#pragma once
// Random values for the Monkey, written out by the test instead of drawn.

#include "opponent/choice.hpp"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

// Hands out its values in order, as successive rand() calls would. Asking for
// more than were written throws, so a runaway draw loop fails the test.
struct ScriptedDraws {
  std::vector<int> values;
  std::size_t taken = 0;

  RandomSource source() {
    return [this] {
      if (taken >= values.size()) throw std::out_of_range("the Monkey asked for more draws");
      return values[taken++];
    };
  }
};

// A pool holding exactly the given digits.
inline NumberPool pool_of(std::initializer_list<int> digits) {
  NumberPool pool{};
  for (int digit : digits) pool[static_cast<std::size_t>(digit)] = 1;
  return pool;
}

// A full pool less the given digits.
inline NumberPool pool_without(std::initializer_list<int> digits) {
  NumberPool pool;
  pool.fill(1);
  for (int digit : digits) mark_used(pool, digit);
  return pool;
}
