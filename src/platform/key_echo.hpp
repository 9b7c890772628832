#pragma once
// The pause and the key read wherever the game writes them itself (a
// terminal, a pipe, the page, a Windows stream, the tests' scripted
// console): one rule, so that every platform and the tests show the same.
// Each platform hands in its own wait for a key. On the Windows console the
// shell's PAUSE and the console's key events stand in for the pause.
//
// Only printable ASCII is echoed: an escape sequence or a control byte
// written back to the terminal could move the cursor or garble the screen.

namespace platform {

constexpr bool echoes_key(int code) { return code >= 32 && code <= 126; }

// Waits for the next key and gives its code, or does not return (end of
// input). Whatever the game wrote is already out: the rule flushes first.
using KeyWait = int (*)();

// Writes the press-any-key message, waits for one key, not echoed, and ends
// the line.
void pause_for_any_key(KeyWait wait_for_key);

// Waits for one key, echoes it when it is printable ASCII, and gives its
// code.
int read_echoed_key(KeyWait wait_for_key);

}  // namespace platform
