// The waits of the game the tests play, linked in place of the game's own
// (cmake/game_waits.cmake). A test sits through the title and the farewell
// on every run while none looks at their length, so they last a tenth. The
// rest of a key press is waited for 2 s instead of 50 ms: a test that types
// an arrow in two pieces is another process, and on a busy machine its
// second write may come later than a player's time. The player's lengths
// are tested as they are: e2e_full_waits and its Windows and browser twins
// play the game itself, and the follow-up time is tested on a clock of the
// test's own (tests/input).

#include "platform/game_waits.hpp"

#include "input/key_input.hpp"

namespace platform {

int fixed_wait_ms(int milliseconds) { return milliseconds / 10; }
int key_follow_up_ms() { return input::key_follow_up_ms * 40; }

}  // namespace platform
