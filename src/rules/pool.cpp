#include "rules/pool.hpp"

#include <algorithm>
#include <iostream>

void reset_pool(NumberPool& pool) { pool.fill(1); }

void print_available(const NumberPool& pool) {
  for (int digit = 0; digit <= 9; ++digit) {
    if (pool[digit] == 1) std::cout << digit << " ";
  }
  std::cout << std::endl;
}

bool all_used(const NumberPool& pool) {
  return std::count(pool.begin(), pool.end(), 0) == 10;
}
