// The pause and the key read where the game writes them itself, compiled
// into every platform's library and into the tests' scripted console.

#include "platform/key_echo.hpp"

#include "platform/console_text.hpp"

#include <iostream>

namespace platform {

void pause_for_any_key(KeyWait wait_for_key) {
  std::cout << pause_message << std::flush;
  wait_for_key();
  std::cout << '\n' << std::flush;
}

int read_echoed_key(KeyWait wait_for_key) {
  std::cout.flush();
  const int key = wait_for_key();
  if (echoes_key(key)) std::cout << static_cast<char>(key) << std::flush;
  return key;
}

}  // namespace platform
