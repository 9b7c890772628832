// The game's draws as a player gets them: a new game each time the program
// starts, from the C runtime's generator seeded by the clock.

#include "platform/game_chance.hpp"

#include <cstdlib>
#include <ctime>

namespace platform {

void seed_chance() { std::srand(static_cast<unsigned>(std::time(nullptr))); }
int chance() { return std::rand(); }

}  // namespace platform
