#pragma once
// How a fuzz target says that a property broke: it names the property on
// standard error and aborts, which libFuzzer records as a crash with the
// input that caused it, and which fails the corpus replay as a test.

#include <cstdio>
#include <cstdlib>

inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}
