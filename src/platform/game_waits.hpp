#pragma once
// How long the game's fixed waits (the title's animation, the farewell) last
// in this build: a test build divides them (cmake/game_waits.cmake), so the
// games its tests start do not sit through them; a player's game keeps them
// as the game asks. Every platform's sleep goes through here.

namespace platform {

constexpr int fixed_wait_ms(int milliseconds) { return milliseconds / TALLYQUIBBLE_WAIT_DIVISOR; }

}  // namespace platform
