#pragma once
// The pause and the key read wherever the game writes them itself (a
// terminal, a pipe, the page, a Windows stream, the tests' scripted
// console): one rule, so that every platform and the tests show the same.
// On the Windows console the shell's PAUSE and the console's key events
// stand in for the pause.
//
// Each platform hands in its own wait for a key and its own write. The wait
// gives the next key's code, or does not return (end of input), and puts
// whatever the game wrote on the screen before it waits. Both come as
// template arguments, not through pointers: in the browser build the wait
// is an await, which must be a direct call.

#include "input/escape_sequence.hpp"

#include <string_view>

namespace input {

// The English message; the game hands in the one of the player's language.
inline constexpr std::string_view pause_message = "Press any key to continue . . . ";

// Only a printable ASCII key is shown: an escape sequence or a control byte
// written back to the terminal could move the cursor or garble the screen.
constexpr bool echoes_key(int code) { return is_printable_ascii(code); }

// Writes the press-any-key message, waits for one key, not echoed, and ends
// the line.
template <typename KeyWait, typename Write>
void pause_for_any_key(KeyWait wait_for_key, Write write, std::string_view message = pause_message) {
  write(message);
  wait_for_key();
  write(std::string_view("\n"));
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

}  // namespace input
