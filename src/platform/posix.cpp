// The game's console on Linux and macOS: a stand-in for the Windows console
// calls the game was written against.
//
// The terminal's modes change in one place, set_modes(), and in the signal
// handlers that must put them back. Key mode (no canonical input, no echo,
// Enter as CR) is held only while a key is awaited, and whatever ends the
// program — a normal exit, end of input, a fatal or crash signal — puts the
// terminal back first. On a terminal a key sent as an escape sequence (an
// arrow, a function key) is read whole as one key, and after a stop and
// continue the screen the game was showing is drawn again. A standard input
// that is not a terminal is read as the same byte stream, one byte a key, so
// a game can be played from a script.

#include "platform/console_text.hpp"
#include "platform/escape_sequence.hpp"
#include "platform/key_echo.hpp"
#include "platform/platform.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The bytes of one key press come together; a person cannot press a second
// key this soon after Escape, and a lone Escape waits no longer than this.
constexpr long escape_follow_up_ms = 50;

// The screen a redraw brings back: what was written since the last clear,
// or, when no clear comes for long, its last stretch.
constexpr std::size_t longest_screen_copy = 64 * 1024;

// Signals that end the game (SIGINT, SIGTERM, SIGHUP, SIGQUIT) and those of
// a crash, or sent as if one (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL): the
// terminal is put back, and the game dies of the same signal.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT,
                                  SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

struct Terminal {
  bool ready = false;
  bool input_is_terminal = false;
  bool output_takes_escapes = false;
  bool coloured = false;  // colour_console has run
  termios found{};
  termios key_mode{};
};

Terminal terminal;

// Read by the signal handlers, so it must be a lock-free atomic flag.
volatile std::sig_atomic_t in_key_mode = 0;

// Set by the stop handler once the game is continued; the screen is drawn
// again from normal code, where writing to std::cout is allowed.
volatile std::sig_atomic_t continued = 0;

// Every signal this file handles. Async-signal-safe.
sigset_t handled_signals() {
  sigset_t handled;
  sigemptyset(&handled);
  for (int signal_number : ending_signals) sigaddset(&handled, signal_number);
  sigaddset(&handled, SIGTSTP);
  return handled;
}

// The modes and the flag change as one: every handled signal, all of whose
// handlers read the flag, is held off meanwhile. A stop that slipped in
// between the two would otherwise see key mode, and take it up again on
// continuing after the game had left it for good; a fatal signal would put
// back modes that were never left, or leave key mode behind.
void set_modes(const termios& modes, bool key_mode) {
  const sigset_t handled = handled_signals();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &handled, &previous);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  in_key_mode = key_mode;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void restore_found_modes() {
  if (in_key_mode) set_modes(terminal.found, false);
}

void enter_key_mode() {
  if (terminal.input_is_terminal) set_modes(terminal.key_mode, true);
}

// Async-signal-safe, so the handlers below may use it too. No handler runs
// inside another: each holds off every handled signal while it runs. No
// SA_RESTART either, so a stop cuts short the wait it came in.
void set_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = handled_signals();
  sigaction(signal_number, &action, nullptr);
}

// The ending and crash signals: put the terminal back, then die of the same
// signal so the parent sees how we ended. Only async-signal-safe calls: after
// a crash nothing else can be trusted.
extern "C" void on_fatal_signal(int signal_number) {
  if (in_key_mode) tcsetattr(STDIN_FILENO, TCSANOW, &terminal.found);
  set_handler(signal_number, SIG_DFL);
  raise(signal_number);  // blocked until the handler returns, then fatal
}

// SIGTSTP: give the shell a sane terminal while we are stopped, take key
// mode back when we are continued in the middle of a key wait, and have the
// screen drawn again.
extern "C" void on_stop_signal(int signal_number) {
  const int saved_errno = errno;
  const bool was_in_key_mode = in_key_mode;
  if (was_in_key_mode) tcsetattr(STDIN_FILENO, TCSANOW, &terminal.found);

  set_handler(signal_number, SIG_DFL);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  raise(signal_number);  // stops here until SIGCONT

  set_handler(signal_number, on_stop_signal);
  if (was_in_key_mode) tcsetattr(STDIN_FILENO, TCSANOW, &terminal.key_mode);
  continued = 1;
  errno = saved_errno;
}

// A signal that the parent shell ignored (nohup, a background job) stays
// ignored: taking it over would change how the program may be stopped.
void install(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  set_handler(signal_number, handler);
}

// Passes everything written to std::cout on to the terminal and keeps a copy
// of what was written since the last clear: the screen as the game drew it,
// to draw again when the shell has written over it.
class ScreenCopy : public std::streambuf {
 public:
  explicit ScreenCopy(std::streambuf* terminal) : terminal_(terminal) {}

  void forget() { copy_.clear(); }

  void draw_again(bool coloured) {
    if (coloured) put_through(platform::game_colour);
    put_through(platform::home_and_erase);
    put_through(copy_);
    terminal_->pubsync();
  }

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    keep(&byte, 1);
    return terminal_->sputc(byte);
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    keep(bytes, count);
    return terminal_->sputn(bytes, count);
  }

  int sync() override { return terminal_->pubsync(); }

 private:
  void put_through(std::string_view bytes) {
    terminal_->sputn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A screen that is never cleared keeps its last lines, whole ones.
  void keep(const char* bytes, std::streamsize count) {
    copy_.append(bytes, static_cast<std::size_t>(count));
    if (copy_.size() <= longest_screen_copy) return;
    const std::size_t line_end = copy_.find('\n', copy_.size() - longest_screen_copy);
    copy_.erase(0, line_end == std::string::npos ? copy_.size() - longest_screen_copy : line_end + 1);
  }

  std::streambuf* terminal_;
  std::string copy_;
};

// Only where a stop can be continued by our handler and the screen can be
// cleared; never freed, so std::cout may use it until the very end.
ScreenCopy* screen_copy = nullptr;

void draw_again_if_continued() {
  if (!continued) return;
  continued = 0;
  if (screen_copy != nullptr) screen_copy->draw_again(terminal.coloured);
}

bool terminal_takes_escapes() {
  if (!isatty(STDOUT_FILENO)) return false;
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

termios key_mode_from(termios modes) {
  modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  modes.c_iflag &= static_cast<tcflag_t>(~ICRNL);  // Enter arrives as 13, as on Windows
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

void make_ready() {
  if (terminal.ready) return;
  terminal.ready = true;
  terminal.output_takes_escapes = terminal_takes_escapes();
  terminal.input_is_terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminal.found) == 0;
  if (!terminal.input_is_terminal) return;
  terminal.key_mode = key_mode_from(terminal.found);
  std::atexit(restore_found_modes);
  for (int signal_number : ending_signals) install(signal_number, on_fatal_signal);
  install(SIGTSTP, on_stop_signal);
  if (terminal.output_takes_escapes) {
    screen_copy = new ScreenCopy(std::cout.rdbuf());
    std::cout.rdbuf(screen_copy);
  }
}

void flush_output() { std::cout.flush(); }

// pselect on standard input, with the stop signal let in only while it
// waits: a stop that comes just after the look at `continued` still cuts the
// wait short, instead of leaving the screen blank until a key. A wait cut
// short gives -1 with errno EINTR.
int select_input(const timespec* limit) {
  sigset_t stop;
  sigset_t open;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, &open);
  fd_set input;
  FD_ZERO(&input);
  FD_SET(STDIN_FILENO, &input);
  int ready = -1;
  errno = EINTR;
  if (!continued) ready = pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, limit, &open);
  const int error = errno;
  sigprocmask(SIG_SETMASK, &open, nullptr);
  errno = error;
  return ready;
}

// Waits until a byte can be read from the terminal, or until `limit`
// (nullptr: none) has passed; false when it has. A stop and continue on the
// way draws the screen again and waits on.
bool wait_for_input(const timespec* limit) {
  for (;;) {
    draw_again_if_continued();
    const int ready = select_input(limit);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // let the read meet the fault and report it
  }
}

// A byte read after an Escape that turned out not to be part of its key:
// it is the next one.
int pending_byte = -1;

// One byte of input, or -1 at end of input (or when the terminal is gone).
// What interrupts a read is the stop handler (installed without
// SA_RESTART): the read is retried, after the screen is drawn again. A
// resized window interrupts nothing, as SIGWINCH has no handler.
int read_byte() {
  if (pending_byte >= 0) return std::exchange(pending_byte, -1);
  unsigned char byte = 0;
  for (;;) {
    if (terminal.input_is_terminal) wait_for_input(nullptr);
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

bool input_follows_at_once() {
  const timespec limit{0, escape_follow_up_ms * 1000000L};
  return wait_for_input(&limit);
}

// One key. On a terminal an Escape and whatever of an escape sequence comes
// right after it are one key, returned as Escape: never echoed, refused once
// by any prompt, and the one key a pause takes. Through a pipe a byte is a
// key.
int read_key_byte() {
  constexpr int escape = 0x1B;
  const int first = read_byte();
  if (first != escape || !terminal.input_is_terminal) return first;
  std::string sequence(1, static_cast<char>(escape));
  while (input_follows_at_once()) {
    const int next = read_byte();
    if (next < 0) break;  // the Escape is still a key; the end shows at the next read
    const platform::EscapeStep step = platform::next_escape_step(sequence, static_cast<unsigned char>(next));
    if (step == platform::EscapeStep::not_part) {
      pending_byte = next;
      break;
    }
    sequence.push_back(static_cast<char>(next));
    if (step == platform::EscapeStep::ends) break;
  }
  return escape;
}

[[noreturn]] void end_of_input() {
  restore_found_modes();
  flush_output();
  std::exit(1);
}

int await_key() {
  make_ready();
  flush_output();
  enter_key_mode();
  const int key = read_key_byte();
  restore_found_modes();
  if (key < 0) end_of_input();
  return key;
}

}  // namespace

namespace platform {

void colour_console() {
  make_ready();
  if (terminal.output_takes_escapes) std::cout << game_colour;
  terminal.coloured = true;
  flush_output();
}

void clear_console() {
  make_ready();
  std::cout << (terminal.output_takes_escapes ? home_and_erase : "\f");
  flush_output();
  if (screen_copy != nullptr) screen_copy->forget();
}

void pause_console() {
  make_ready();
  std::cout << pause_message;
  await_key();
  std::cout << '\n';
  flush_output();
}

int read_key() {
  const int key = await_key();
  if (echoes_key(key)) {
    std::cout << static_cast<char>(key);
    flush_output();
  }
  return key;
}

std::string read_line() {
  make_ready();
  flush_output();
  std::string line;
  for (int byte = read_byte(); byte >= 0 && byte != '\n'; byte = read_byte()) {
    if (line.size() < longest_kept_line) line.push_back(static_cast<char>(byte));
  }
  return line;
}

// Terminals, pipes and files: UTF-8, the encoding of every locale in use
// today. A terminal in a legacy single-byte locale still gets no control
// from a name: a byte UTF-8 cannot place in a character is kept only
// outside the C1 range.
TextEncoding input_encoding() { return TextEncoding::utf8; }

void sleep_ms(int milliseconds) {
  flush_output();
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) draw_again_if_continued();
}

}  // namespace platform
