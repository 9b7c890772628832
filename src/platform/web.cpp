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
// live. Standard output is sent to the terminal as it is written, so a prompt
// without a newline is on the screen before the key that answers it.

#include "platform/console_text.hpp"
#include "platform/key_echo.hpp"
#include "platform/platform.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <iostream>
#include <streambuf>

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

// std::cout without a buffer of its own: every piece of text goes to the
// terminal as it is written, so each flush of the game finds it already
// there. (Emscripten's own standard output would hold a line back until its
// newline.)
class TerminalOutput : public std::streambuf {
 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    terminal_write(&byte, 1);
    return character;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    terminal_write(text, static_cast<int>(count));
    return count;
  }
};

// Installed before main runs (the standard streams are built first) and
// never destroyed, so output written at exit still has somewhere to go.
const bool output_reaches_terminal = [] {
  std::cout.rdbuf(new TerminalOutput);
  return true;
}();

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

void colour_console() {
  if (takes_escapes()) std::cout << game_colour;
}

void clear_console() { std::cout << (takes_escapes() ? home_and_erase : "\f"); }

void pause_console() {
  std::cout << pause_message;
  await_key(true);
  std::cout << '\n';
}

int read_key() {
  const int key = await_key(false);
  if (echoes_key(key)) std::cout << static_cast<char>(key);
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
