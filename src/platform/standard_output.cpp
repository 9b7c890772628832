// The game's text on the platforms whose screen is std::cout: a Linux or
// macOS terminal (where the screen copy sits on std::cout), the Windows
// console (whose own writer sits there) and the tests' scripted console
// (which captures it). An end of line flushes, so a line is on the screen
// before the game waits. Errors go to standard error.

#include "platform/platform.hpp"

#include <cstdio>
#include <iostream>

namespace platform {

void write_text(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (text.ends_with('\n')) std::cout.flush();
}

void write_error(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

}  // namespace platform
