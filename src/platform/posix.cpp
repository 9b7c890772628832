// The game's console on Linux and macOS: a stand-in for the Windows console
// calls the game was written against.
//
// The terminal's modes change in one place, set_modes(), and in the signal
// handlers that must put them back. Key mode (no canonical input, no echo,
// Enter as CR) is held only while a key is awaited, and whatever ends the
// program — a normal exit, end of input, a fatal signal — puts the terminal
// back first. A standard input that is not a terminal is read as the same
// byte stream, so a game can be played from a script.

#include "platform/key_echo.hpp"
#include "platform/pause_message.hpp"
#include "platform/platform.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr const char* game_colour = "\x1b[93;44m";          // bright yellow on blue
constexpr const char* home_and_erase = "\x1b[H\x1b[2J\x1b[3J";  // and the scrollback
// A name needs 19 characters of at most four bytes; a little slack beyond
// that keeps a runaway line from growing without bound.
constexpr std::size_t longest_kept_line = 256;

struct Terminal {
  bool ready = false;
  bool input_is_terminal = false;
  bool output_takes_escapes = false;
  termios found{};
  termios key_mode{};
};

Terminal terminal;

// Read by the signal handlers, so it must be a lock-free atomic flag.
volatile std::sig_atomic_t in_key_mode = 0;

// The modes and the flag change as one: the signals whose handlers read the
// flag are held off meanwhile. A stop that slipped in between the two would
// otherwise see key mode, and take it up again on continuing after the game
// had left it for good.
void set_modes(const termios& modes, bool key_mode) {
  sigset_t handled;
  sigset_t previous;
  sigemptyset(&handled);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGTSTP}) sigaddset(&handled, signal_number);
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

// Async-signal-safe, so the handlers below may use it too.
void set_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

// SIGINT, SIGTERM, SIGHUP: put the terminal back, then die of the same
// signal so the parent sees how we ended. Only async-signal-safe calls.
extern "C" void on_fatal_signal(int signal_number) {
  if (in_key_mode) tcsetattr(STDIN_FILENO, TCSANOW, &terminal.found);
  set_handler(signal_number, SIG_DFL);
  raise(signal_number);  // blocked until the handler returns, then fatal
}

// SIGTSTP: give the shell a sane terminal while we are stopped, and take key
// mode back when we are continued in the middle of a key wait.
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
  errno = saved_errno;
}

// A signal that the parent shell ignored (nohup, a background job) stays
// ignored: taking it over would change how the program may be stopped.
void install(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
  set_handler(signal_number, handler);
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
  install(SIGINT, on_fatal_signal);
  install(SIGTERM, on_fatal_signal);
  install(SIGHUP, on_fatal_signal);
  install(SIGTSTP, on_stop_signal);
}

void flush_output() { std::cout.flush(); }

// One byte of input, or -1 at end of input (or when the terminal is gone).
// A read interrupted by a signal — a resized window, say — is simply retried.
int read_byte() {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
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
  const int key = read_byte();
  restore_found_modes();
  if (key < 0) end_of_input();
  return key;
}

}  // namespace

namespace platform {

void colour_console() {
  make_ready();
  if (terminal.output_takes_escapes) std::cout << game_colour;
  flush_output();
}

void clear_console() {
  make_ready();
  std::cout << (terminal.output_takes_escapes ? home_and_erase : "\f");
  flush_output();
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

void sleep_ms(int milliseconds) {
  flush_output();
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace platform
