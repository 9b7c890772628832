#pragma once
// The pause and the key read wherever the game writes them itself (a
// terminal, a pipe, the page, a Windows stream, the tests' scripted
// console): one rule, so that every platform and the tests show the same.
// Each platform hands in its own wait for a key. On the Windows console the
// shell's PAUSE and the console's key events stand in for the pause.
//
// Only printable ASCII is echoed: an escape sequence or a control byte
// written back to the terminal could move the cursor or garble the screen.
//
// The rule takes the wait as a template argument, not through a pointer:
// in the browser build the wait is an await, which must be a direct call.
// The wait gives the next key's code, or does not return (end of input), and
// puts whatever the game wrote on the screen before it waits.

#include "platform/console_text.hpp"
#include "platform/platform.hpp"

#include <string_view>

namespace platform {

// Only a printable ASCII key is shown: any other would move the cursor or
// garble the line.
constexpr bool echoes_key(int code) { return is_printable_ascii(code); }

// Writes the press-any-key message, waits for one key, not echoed, and ends
// the line.
template <typename KeyWait>
void pause_for_any_key(KeyWait wait_for_key) {
  write_text(pause_message);
  wait_for_key();
  write_text("\n");
}

// Waits for one key, hands its echo to `show_echo` (a callable taking a
// std::string_view) when the key is printable ASCII, and gives its code. A
// screen that keeps the player's text apart from the game's (the page, whose
// narrator tells only the game's) shows the echo its own way.
template <typename KeyWait, typename ShowEcho>
int read_echoed_key(KeyWait wait_for_key, ShowEcho show_echo) {
  const int key = wait_for_key();
  if (echoes_key(key)) {
    const char echo = static_cast<char>(key);
    show_echo(std::string_view(&echo, 1));
  }
  return key;
}

// The same, the echo written with the game's text.
template <typename KeyWait>
int read_echoed_key(KeyWait wait_for_key) {
  return read_echoed_key(wait_for_key, [](std::string_view echo) { write_text(echo); });
}

}  // namespace platform
