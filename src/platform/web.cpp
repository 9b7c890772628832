// The game's console in a web browser (and under Node, where the tests feed
// it a script): the same behaviour as the Linux terminal build, on top of a
// JavaScript terminal handed in as `Module.gameTerminal`. Keys are cut from
// the typed bytes here, by the decoder every platform shares, so a key press
// counts on the page exactly as on a terminal.
//
// The terminal object promises:
//   takesEscapes        true on a screen (the page), false on a plain byte
//                       stream (a pipe under Node)
//   write(bytes)        shows a Uint8Array at once
//   byte(kind, waitMs)  a promise of the next input byte, 0 to 255 (typed
//                       text comes as UTF-8), or -1 at end of input. With
//                       `waitMs` it settles with -2 when no byte came within
//                       that many milliseconds; 0 asks only for a byte that
//                       is already there. `kind` says what the game waits
//                       for: "key", "pause" (any key will do, so a page may
//                       offer a Continue button) or "line" (a name)
//   lineKey(bytes, capacity)
//                       on a screen only: one whole key of a line being
//                       typed, for the terminal's own line editing (echo,
//                       Backspace, Ctrl-U); gives the finished line, at most
//                       `capacity` bytes without its end, when the key ended
//                       it, else null
//
// On a screen the bytes of one key press arrive together, so a byte that
// "follows at once" is one already queued. From a pipe every byte is a key
// and a line ends at a newline, as the Linux build reads a pipe.
//
// Every wait is a promise that the program awaits through Asyncify: while a
// key is awaited or a sleep runs, nothing of the game runs and the page stays
// live. The game's text goes to the terminal as it is written, so a prompt
// without a newline is on the screen before the key that answers it. No
// stream of the standard library is used: their locales would be most of
// the module the page downloads.

#include "platform/console_text.hpp"
#include "platform/game_waits.hpp"
#include "platform/key_decoder.hpp"
#include "platform/key_echo.hpp"
#include "platform/platform.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>

// The bodies below are JavaScript, run in the module's scope.
EM_JS(int, terminal_takes_escapes, (), { return Module.gameTerminal.takesEscapes ? 1 : 0; });

EM_JS(void, terminal_write, (const char* bytes, int count), {
  Module.gameTerminal.write(HEAPU8.slice(bytes, bytes + count));
});

// kind: 0 a key, 1 a pause, 2 a line; wait_ms below 0 waits for as long as
// it takes.
EM_ASYNC_JS(int, terminal_byte, (int kind, int wait_ms), {
  const kinds = ['key', 'pause', 'line'];
  return await Module.gameTerminal.byte(kinds[kind], wait_ms < 0 ? undefined : wait_ms);
});

// Gives the finished line's length, its bytes in `buffer`, or -1 while the
// line goes on.
EM_JS(int, terminal_line_key, (const char* key, int key_size, char* buffer, int capacity), {
  const line = Module.gameTerminal.lineKey(HEAPU8.slice(key, key + key_size), capacity);
  if (line === null) return -1;
  const kept = line.subarray(0, capacity);
  HEAPU8.set(kept, buffer);
  return kept.length;
});

EM_ASYNC_JS(void, terminal_sleep, (int milliseconds), {
  await new Promise(resolve => setTimeout(resolve, milliseconds));
});

namespace {

bool takes_escapes() {
  static const bool takes = terminal_takes_escapes() != 0;
  return takes;
}

enum class Wait { key = 0, pause = 1, line = 2 };

// A byte that came after a key and was no part of it: the next key's first.
std::optional<unsigned char> kept_byte;

// The next byte, or -1 at end of input.
int await_byte(Wait wait) {
  if (kept_byte) {
    const unsigned char byte = *kept_byte;
    kept_byte.reset();
    return byte;
  }
  return terminal_byte(static_cast<int>(wait), -1);
}

// One whole key's bytes, empty at end of input. From a pipe a byte is a key.
std::string await_key_bytes(Wait wait) {
  const int first = await_byte(wait);
  if (first < 0) return {};
  if (!takes_escapes()) return std::string(1, static_cast<char>(first));
  return platform::read_rest_of_key(
      static_cast<unsigned char>(first),
      [wait] { return terminal_byte(static_cast<int>(wait), 0); },
      [](int byte) { kept_byte = static_cast<unsigned char>(byte); });
}

int await_key(Wait wait) {
  const std::string key = await_key_bytes(wait);
  if (key.empty()) std::exit(1);  // end of input: nothing more is written
  return platform::key_code(key);
}

// A line from a pipe: the bytes up to a newline, the head of a long one.
std::string read_piped_line() {
  std::string line;
  for (int byte = await_byte(Wait::line); byte >= 0 && byte != '\n'; byte = await_byte(Wait::line)) {
    if (line.size() < platform::longest_kept_line) line.push_back(static_cast<char>(byte));
  }
  return line;
}

// A line on a screen: each key the decoder cut goes to the terminal's line
// editing, until one ends the line.
std::string read_edited_line() {
  std::string line(platform::longest_kept_line, '\0');
  for (;;) {
    const std::string key = await_key_bytes(Wait::line);
    if (key.empty()) return {};
    const int length = terminal_line_key(key.data(), static_cast<int>(key.size()), line.data(),
                                         static_cast<int>(platform::longest_kept_line));
    if (length >= 0) {
      line.resize(static_cast<std::size_t>(length));
      return line;
    }
  }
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
  pause_for_any_key([] { return await_key(Wait::pause); });
}

int read_key() {
  return read_echoed_key([] { return await_key(Wait::key); });
}

std::string read_line() { return takes_escapes() ? read_edited_line() : read_piped_line(); }

// The page and the pipe both hand over their text as UTF-8.
TextEncoding input_encoding() { return TextEncoding::utf8; }

void sleep_ms(int milliseconds) {
  terminal_sleep(fixed_wait_ms(milliseconds));
}

}  // namespace platform
