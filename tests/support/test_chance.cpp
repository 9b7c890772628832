// The draws of the game the tests play, linked in place of the game's own
// (cmake/game_waits.cmake). Each C runtime's rand() draws its own sequence,
// and the clock seeds a new one every run, so a game against the Monkey
// could be checked only by reading it. Here every run and every platform
// draws the same values: the C standard's example generator from seed 1,
// written out so the Windows runtime and the browser's cannot differ.

#include "platform/game_chance.hpp"

#include <cstdint>

namespace {

std::uint32_t next = 1;

}  // namespace

namespace platform {

void seed_chance() { next = 1; }

int chance() {
  next = next * 1103515245u + 12345u;
  return static_cast<int>((next / 65536u) % 32768u);
}

}  // namespace platform
