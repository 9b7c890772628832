#pragma once
// Which keys the game echoes itself where the console does not. Only
// printable ASCII: an escape sequence or a control byte written back to the
// terminal could move the cursor or garble the screen.

namespace platform {

constexpr bool echoes_key(int code) { return code >= 32 && code <= 126; }

}  // namespace platform
