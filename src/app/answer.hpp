#pragma once
// A keyed answer: one key, echoed, then the end of line that follows every
// answer given by keys.

#include "platform/platform.hpp"

#include <iostream>

inline int read_answer_key() {
  const int key = platform::read_key();
  std::cout << std::endl;
  return key;
}
