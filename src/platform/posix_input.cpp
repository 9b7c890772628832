// Input on Linux and macOS: bytes, keys and lines from standard input.
//
// On a terminal a key sent as an escape sequence (an arrow, a function key)
// is read whole as one key, and a key typed while the game was busy waits,
// unechoed, for the next read (the terminal is in key mode but while a line
// is read). A standard input that is not a terminal is read as the same
// byte stream, one byte a key, so a game can be played from a script.

#include "platform/console_text.hpp"
#include "platform/escape_sequence.hpp"
#include "platform/posix_parts.hpp"

#include <cerrno>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

constexpr int escape = 0x1B;

// The bytes of one key press come together; a person cannot press a second
// key this soon after Escape, and a lone Escape waits no longer than this.
constexpr long escape_follow_up_ms = 50;

// Bytes read before their turn: one that came after an Escape and was no
// part of its key, or those typed ahead of a line read after its end. They
// are the next ones read.
std::string read_ahead;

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

bool input_follows_at_once() {
  const timespec limit{0, escape_follow_up_ms * 1000000L};
  return wait_for_input(&limit);
}

bool input_waiting() {
  const timespec now{0, 0};
  return wait_for_input(&now);
}

// One byte of input, or -1 at end of input (or when the terminal is gone).
// What interrupts a read is the stop handler (installed without
// SA_RESTART): the read is retried, after the screen is drawn again. A
// resized window interrupts nothing, as SIGWINCH has no handler.
int read_byte() {
  if (!read_ahead.empty()) {
    const auto byte = static_cast<unsigned char>(read_ahead.front());
    read_ahead.erase(0, 1);
    return byte;
  }
  unsigned char byte = 0;
  for (;;) {
    if (posix::input_is_terminal()) wait_for_input(nullptr);
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

void put_back(int byte) { read_ahead.insert(read_ahead.begin(), static_cast<char>(byte)); }

void keep_in(std::string& line, int byte) {
  if (line.size() < platform::longest_kept_line) line.push_back(static_cast<char>(byte));
}

// A UTF-8 character's bytes after the first.
bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// What was typed before a line read began reached the terminal in key mode:
// the terminal neither echoed nor edited it. The game does both, as the
// terminal would have: text is shown, an erase takes back the last
// character, controls show nothing. True when the line ended there.
bool take_typed_ahead(std::string& line) {
  constexpr int erase = 0x7F;
  constexpr int backspace = 0x08;
  bool ended = false;
  while (!ended && (!read_ahead.empty() || input_waiting())) {
    const int byte = read_byte();
    if (byte < 0 || byte == '\r' || byte == '\n') {
      std::cout << '\n';
      ended = true;
    } else if (byte == erase || byte == backspace) {
      if (line.empty()) continue;
      while (line.size() > 1 && is_continuation(line.back())) line.pop_back();
      line.pop_back();
      std::cout << "\b \b";
    } else {
      keep_in(line, byte);
      if (byte >= 0x20) std::cout << static_cast<char>(byte);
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

// On a terminal an Escape and whatever of an escape sequence comes right
// after it are one key, returned as Escape: never echoed, refused once by
// any prompt, and the one key a pause takes. Through a pipe a byte is a key.
int read_key_code() {
  const int first = read_byte();
  if (first != escape || !input_is_terminal()) return first;
  std::string sequence(1, static_cast<char>(escape));
  while (input_follows_at_once()) {
    const int next = read_byte();
    if (next < 0) break;  // the Escape is still a key; the end shows at the next read
    const platform::EscapeStep step = platform::next_escape_step(sequence, static_cast<unsigned char>(next));
    if (step == platform::EscapeStep::not_part) {
      put_back(next);
      break;
    }
    sequence.push_back(static_cast<char>(next));
    if (step == platform::EscapeStep::ends) break;
  }
  return escape;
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
