// Input on Linux and macOS: standard input as key_input.hpp reads keys and
// lines. A terminal is read a byte at a time, so that a key's bytes are
// timed as they come, and its wait draws the screen again after a stop or a
// resize; anything else is read in blocks, a byte a key.

#include "input/kept_line.hpp"
#include "input/key_decoder.hpp"
#include "input/key_input.hpp"
#include "input/line_editor.hpp"
#include "platform/game_waits.hpp"
#include "platform/platform.hpp"
#include "platform/posix_parts.hpp"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// The line being typed while its screen is drawn again: it is drawn afresh
// after the rest of the screen, laid out as the screen now is.
input::LineEditor* typed_line = nullptr;

void draw_screen_and_line_again_if_asked() {
  if (!posix::draw_again_if_asked() || typed_line == nullptr) return;
  std::cout << typed_line->draw_again(posix::typed_line_layout());
  std::cout.flush();
}

// Waits until a byte can be read from the terminal, or until `limit`
// (nullptr: none) has passed; false when it has. A stop and continue or a
// resize on the way draws the screen again and waits on.
bool wait_for_input(const timespec* limit) {
  for (;;) {
    draw_screen_and_line_again_if_asked();
    const int ready = posix::select_input(limit);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // let the read meet the fault and report it
  }
}

// Standard input as key_input.hpp reads it.
class StandardInput {
 public:
  // One byte, or -1 at end of input (or when the terminal is gone). What
  // interrupts a read is the stop or resize handler (installed without
  // SA_RESTART): the read is retried, after the screen is drawn again.
  int read() {
    if (next_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*next_++);
  }

  bool arrives_within(int milliseconds) {
    if (next_ != end_) return true;
    const timespec limit = posix::timespec_of(std::chrono::milliseconds(milliseconds));
    return wait_for_input(&limit);
  }

 private:
  // A terminal is read a byte at a time, so that a key's bytes are timed as
  // they come; anything else a block at a time.
  bool refill() {
    const bool terminal = posix::input_is_terminal();
    for (;;) {
      if (terminal) wait_for_input(nullptr);
      const ssize_t got = ::read(STDIN_FILENO, buffer_, terminal ? 1 : sizeof buffer_);
      if (got > 0) {
        next_ = buffer_;
        end_ = buffer_ + got;
        return true;
      }
      if (got < 0 && errno == EINTR) continue;
      return false;
    }
  }

  char buffer_[64 * 1024];
  const char* next_ = buffer_;
  const char* end_ = buffer_;
};

StandardInput standard_input;

// The copy of the game the tests play waits longer for the rest of a key
// (platform/game_waits.hpp).
input::KeyInput<StandardInput> keys(standard_input, platform::key_follow_up_ms());

// A line on a terminal, typed key by key in key mode and edited by the
// game, which echoes it.
std::string read_edited_line() {
  posix::begin_typed_line();
  input::LineEditor editor(platform::input_encoding(), posix::terminal_cells, posix::typed_line_layout());
  typed_line = &editor;
  std::string line = input::type_line(editor, keys, [](std::string_view echo, bool) {
    std::cout << echo;
    std::cout.flush();
  });
  typed_line = nullptr;
  posix::end_typed_line();
  return line;
}

}  // namespace

namespace posix {

int read_key_code() { return keys.key(input_is_terminal()); }

std::string read_whole_line() {
  if (input_is_terminal()) return read_edited_line();
  return input::read_capped_line([] { return keys.byte(); });
}

}  // namespace posix
