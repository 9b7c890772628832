// Input on Linux and macOS: bytes, keys and lines from standard input.
//
// On a terminal a key sent as more than one byte, an escape sequence (an
// arrow, a function key) or a character beyond ASCII, is read whole as one
// key (key_decoder.hpp says where it ends), and a key typed while the game
// was busy waits, unechoed, for the next read (the terminal is in key mode
// but while a line is read). A standard input that is not a terminal is
// read as the same byte stream, one byte a key, so a game can be played
// from a script.

#include "platform/console_text.hpp"
#include "platform/key_decoder.hpp"
#include "platform/key_input.hpp"
#include "platform/posix_parts.hpp"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Waits until a byte can be read from the terminal, or until `limit`
// (nullptr: none) has passed; false when it has. A stop and continue on the
// way draws the screen again and waits on.
bool wait_for_input(const timespec* limit) {
  for (;;) {
    posix::draw_again_if_continued();
    const int ready = posix::select_input(limit);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // let the read meet the fault and report it
  }
}

// Standard input as key_input.hpp reads it.
struct StandardInput {
  // One byte, or -1 at end of input (or when the terminal is gone). What
  // interrupts a read is the stop handler (installed without SA_RESTART):
  // the read is retried, after the screen is drawn again. A resized window
  // interrupts nothing, as SIGWINCH has no handler.
  int read() {
    unsigned char byte = 0;
    for (;;) {
      if (posix::input_is_terminal()) wait_for_input(nullptr);
      const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
      if (got == 1) return byte;
      if (got < 0 && errno == EINTR) continue;
      return -1;
    }
  }

  bool arrives_within(int milliseconds) {
    const timespec limit = posix::timespec_of(std::chrono::milliseconds(milliseconds));
    return wait_for_input(&limit);
  }
};

StandardInput standard_input;

// A test build waits longer for the rest of a key (cmake/game_waits.cmake):
// the test that types it is another process on a machine that may be busy.
platform::KeyInput<StandardInput> input(standard_input,
                                        platform::key_follow_up_ms * TALLYQUIBBLE_FOLLOW_UP_MULTIPLIER);

int read_byte() { return input.byte(); }

void keep_in(std::string& line, int byte) {
  if (line.size() < platform::longest_kept_line) line.push_back(static_cast<char>(byte));
}

// The rest of the key that began with `first`: an escape sequence or a
// UTF-8 character takes the bytes that follow at once; a byte no part of it
// is the next key.
std::string rest_of_terminal_key(int first) { return input.rest_of_key(static_cast<unsigned char>(first)); }

// Whether a key typed ahead of a line is text the line keeps: printable
// ASCII, a whole UTF-8 character, or a byte a single-byte terminal sends for
// a letter (above the C1 controls). Controls, escape sequences and cut-off
// characters would garble the echo and are no part of any name.
bool types_text(const std::string& key) {
  const auto first = static_cast<unsigned char>(key.front());
  if (key.size() > 1) return key.size() == platform::utf8_length(first);
  return platform::is_printable_ascii(first) || first >= 0xA0;
}

// What was typed before a line read began reached the terminal in key mode:
// the terminal neither echoed nor edited it. The game does both, as the
// terminal would have, key by key: text is shown, an erase takes back the
// last character whole, a control or an arrow shows nothing and is not kept.
// True when the line ended there.
bool take_typed_ahead(std::string& line) {
  constexpr int erase = 0x7F;
  constexpr int backspace = 0x08;
  std::vector<std::size_t> key_starts;  // where each key kept in the line begins
  bool ended = false;
  while (!ended && input.byte_waiting()) {
    const int first = read_byte();
    if (first < 0 || first == '\r' || first == '\n') {
      std::cout << '\n';
      ended = true;
    } else if (first == erase || first == backspace) {
      if (key_starts.empty()) continue;
      line.resize(key_starts.back());
      key_starts.pop_back();
      std::cout << "\b \b";
    } else if (const std::string key = rest_of_terminal_key(first); types_text(key)) {
      if (line.size() + key.size() > platform::longest_kept_line) continue;
      key_starts.push_back(line.size());
      line += key;
      std::cout << key;
    }
  }
  std::cout.flush();
  return ended;
}

// Reads up to the end of the line, consuming all of it. On a terminal a CR
// ends it too: typed ahead in key mode, Enter is a CR the terminal never
// turned into a newline.
void read_rest_of_line(std::string& line, bool on_terminal) {
  for (int byte = read_byte(); byte >= 0 && byte != '\n'; byte = read_byte()) {
    if (on_terminal && byte == '\r') break;
    keep_in(line, byte);
  }
}

}  // namespace

namespace posix {

// On a terminal an escape sequence and a UTF-8 character beyond ASCII are
// one key each, returned as Escape: never echoed, refused once by any
// prompt, and a pause takes them whole. Through a pipe a byte is a key.
int read_key_code() {
  const int first = read_byte();
  if (first < 0 || !input_is_terminal()) return first;
  return platform::key_code(rest_of_terminal_key(first));
}

// On a terminal the line is typed in the terminal's own line mode, with its
// echo and editing, after whatever was typed ahead of the read. (A byte
// typed in the instant the modes change is read, not echoed.)
std::string read_whole_line() {
  std::string line;
  if (!input_is_terminal()) {
    read_rest_of_line(line, false);
    return line;
  }
  if (take_typed_ahead(line)) return line;
  use_line_mode();
  read_rest_of_line(line, true);
  use_key_mode();
  return line;
}

}  // namespace posix
