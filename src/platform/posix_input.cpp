// Input on Linux and macOS: bytes, keys and lines from standard input.
//
// On a terminal a key sent as more than one byte, an escape sequence (an
// arrow, a function key) or a character beyond ASCII, is read whole as one
// key (key_decoder.hpp says where it ends), and a key typed while the game
// was busy waits, unechoed, for the next read: the terminal is in key mode
// for the whole run, and a name is typed through the game's own line editor
// (line_editor.hpp). A standard input that is not a terminal is read as the
// same byte stream, one byte a key, and a line up to its newline, so a game
// can be played from a script.

#include "platform/console_text.hpp"
#include "platform/key_decoder.hpp"
#include "platform/key_input.hpp"
#include "platform/line_editor.hpp"
#include "platform/platform.hpp"
#include "platform/posix_parts.hpp"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <string>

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

// The rest of the key that began with `first`: an escape sequence or a
// UTF-8 character takes the bytes that follow at once; a byte no part of it
// is the next key.
std::string rest_of_terminal_key(int first) { return input.rest_of_key(static_cast<unsigned char>(first)); }

// A line on a terminal, typed key by key in key mode and edited by the
// game, which echoes it. Keys typed before the read began are simply its
// first keys. At end of input the line is what was typed.
std::string read_edited_line() {
  platform::LineEditor editor(platform::input_encoding());
  while (!editor.ended()) {
    const int first = read_byte();
    if (first < 0) break;
    std::cout << editor.key(rest_of_terminal_key(first));
    std::cout.flush();
  }
  return editor.text();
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

// A pipe's line is its bytes up to a newline, the head of a long one kept.
std::string read_whole_line() {
  if (input_is_terminal()) return read_edited_line();
  return platform::read_capped_line(read_byte);
}

}  // namespace posix
