// The game's waits as a player gets them: every fixed wait as long as the
// game asks, and the rest of a key press waited for as the key reader says.

#include "platform/game_waits.hpp"

#include "input/key_input.hpp"

namespace platform {

int fixed_wait_ms(int milliseconds) { return milliseconds; }
int key_follow_up_ms() { return input::key_follow_up_ms; }

}  // namespace platform
