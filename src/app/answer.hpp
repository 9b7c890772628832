#pragma once
// A keyed answer: one key, echoed, then the end of line that follows every
// answer given by keys.

#include "platform/platform.hpp"
#include "console/text_output.hpp"

inline int read_answer_key() {
  const int key = platform::read_key();
  out::line();
  return key;
}
