// The game's console in a web browser (and under Node, where the tests feed
// it a script): the same behaviour as the Linux terminal build, on top of a
// JavaScript terminal handed in as `Module.gameTerminal`.
//
// The terminal object promises:
//   takesEscapes      true on a screen (the page), false on a plain byte
//                     stream (a pipe under Node)
//   write(bytes)      shows a Uint8Array at once
//   key(kind)         a promise of the next key: 0 to 255, or -1 at end of
//                     input; a whole escape sequence (an arrow, an F-key)
//                     comes as one key, 27, and so does (on a screen) a
//                     character beyond ASCII, which no prompt takes and
//                     none may mistake for one it does. `kind` is "pause"
//                     when any key will do (the press-any-key wait), else
//                     "key": a page may offer a Continue button for the
//                     first
//   line(capacity)    a promise of the next line as a Uint8Array of at most
//                     `capacity` bytes, without its end; the terminal does
//                     the echo and the editing, and consumes the whole line
//
// Every wait is a promise that the program awaits through Asyncify: while a
// key is awaited or a sleep runs, nothing of the game runs and the page stays
// live. The game's text goes to the terminal as it is written, so a prompt
// without a newline is on the screen before the key that answers it. No
// stream of the standard library is used: their locales would be most of
// the module the page downloads.

#include "platform/console_text.hpp"
#include "platform/key_echo.hpp"
#include "platform/platform.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The bodies below are JavaScript, run in the module's scope.
EM_JS(int, terminal_takes_escapes, (), { return Module.gameTerminal.takesEscapes ? 1 : 0; });

EM_JS(void, terminal_write, (const char* bytes, int count), {
  Module.gameTerminal.write(HEAPU8.slice(bytes, bytes + count));
});

EM_ASYNC_JS(int, terminal_key, (int any_key), {
  return await Module.gameTerminal.key(any_key ? 'pause' : 'key');
});

EM_ASYNC_JS(int, terminal_line, (char* buffer, int capacity), {
  const line = (await Module.gameTerminal.line(capacity)).subarray(0, capacity);
  HEAPU8.set(line, buffer);
  return line.length;
});

EM_ASYNC_JS(void, terminal_sleep, (int milliseconds), {
  await new Promise(resolve => setTimeout(resolve, milliseconds));
});

namespace {

bool takes_escapes() {
  static const bool takes = terminal_takes_escapes() != 0;
  return takes;
}

int await_key(bool any_key) {
  const int key = terminal_key(any_key ? 1 : 0);
  if (key < 0) std::exit(1);  // end of input: nothing more is written
  return key;
}

}  // namespace

namespace platform {

// Nothing is held back: each piece is on the terminal as it is written.
void write_text(std::string_view text) { terminal_write(text.data(), static_cast<int>(text.size())); }

void colour_console() {
  if (takes_escapes()) write_text(game_colour);
}

void clear_console() { write_text(takes_escapes() ? home_and_erase : "\f"); }

void pause_console() {
  write_text(pause_message);
  await_key(true);
  write_text("\n");
}

int read_key() {
  const int key = await_key(false);
  if (echoes_key(key)) write_text(std::string(1, static_cast<char>(key)));
  return key;
}

std::string read_line() {
  std::string line(longest_kept_line, '\0');
  line.resize(static_cast<std::size_t>(terminal_line(line.data(), static_cast<int>(longest_kept_line))));
  return line;
}

// xterm.js hands over its text as UTF-8.
TextEncoding input_encoding() { return TextEncoding::utf8; }

void sleep_ms(int milliseconds) { terminal_sleep(milliseconds); }

}  // namespace platform
