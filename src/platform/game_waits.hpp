#pragma once
// How long the game's fixed waits (the title's animation, the farewell) and
// the wait for the rest of a key press last. Every platform's sleep and its
// terminal key reads ask here. The answer is linked with the program, not
// compiled into the platform layer: the game's own, the lengths the game
// asks for (game_waits.cpp), or in the copy of the game the tests play,
// shorter ones (cmake/game_waits.cmake).

namespace platform {

int fixed_wait_ms(int milliseconds);
int key_follow_up_ms();

}  // namespace platform
