#pragma once
// The words every platform shows while a pause waits for a key. On Windows
// with a console the shell's own PAUSE writes its words instead; everywhere
// else the game writes these, so a piped transcript reads the same on every
// platform.

namespace platform {

inline constexpr const char* pause_message = "Press any key to continue . . . ";

}  // namespace platform
