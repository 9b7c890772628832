// The terminal's modes on Linux and macOS, and the signal handlers that put
// them back (posix_parts.hpp's make_ready says what is promised). The modes
// change in one place, set_modes(), and in the handlers.

#include "platform/posix_parts.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Every signal whose default action ends the process: those that end the
// game (SIGINT, SIGTERM, SIGHUP, SIGQUIT, a reader gone with SIGPIPE), those
// of a crash or sent as if one, and those of limits and timers that the
// game never asks for but a parent or a shell may send. The terminal is put
// back, and the game dies of the same signal.
constexpr int ending_signals[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE, SIGABRT,   SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,
    SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ, SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Real-time signals end the process too; their numbers are known only when
// the program runs. Calls `each` for every ending signal.
template <typename Each>
void for_each_ending_signal(Each each) {
  for (int signal_number : ending_signals) each(signal_number);
#ifdef SIGRTMIN
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) each(signal_number);
#endif
}

struct Terminal {
  bool input_is_terminal = false;
  bool output_takes_escapes = false;
  termios found{};
  termios key_mode{};
};

Terminal terminal;

// Read by the signal handlers, so it must be a lock-free atomic flag.
volatile std::sig_atomic_t in_key_mode = 0;

// Set by the stop handler once the game is continued, and by the window's
// change of size; the screen is drawn again from normal code, where writing
// to std::cout is allowed.
volatile std::sig_atomic_t redraw_asked = 0;

// Every signal this file handles. Async-signal-safe.
sigset_t handled_signals() {
  sigset_t handled;
  sigemptyset(&handled);
  for_each_ending_signal([&handled](int signal_number) { sigaddset(&handled, signal_number); });
  sigaddset(&handled, SIGTSTP);
  sigaddset(&handled, SIGWINCH);
  return handled;
}

// The modes and the flag change as one: every handled signal, all of whose
// handlers read the flag, is held off meanwhile. A stop that slipped in
// between the two would otherwise see the wrong modes, and take them up
// again on continuing; a fatal signal would put back modes that were never
// left, or leave key mode behind.
void set_modes(const termios& modes, bool key_mode) {
  const sigset_t handled = handled_signals();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &handled, &previous);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  in_key_mode = key_mode;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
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

// SIGTSTP: give the shell the terminal as we found it while we are stopped,
// take key mode back when we are continued in it, and have the screen drawn
// again.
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
  redraw_asked = true;
  errno = saved_errno;
}

// SIGWINCH: the terminal has already rewrapped or cut what it showed.
extern "C" void on_window_change(int) { redraw_asked = true; }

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

// ISIG stays: Ctrl-C ends the game and Ctrl-Z stops it at any moment.
termios key_mode_from(termios modes) {
  modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  modes.c_iflag &= static_cast<tcflag_t>(~ICRNL);  // Enter arrives as 13, as on Windows
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

namespace posix {

void make_ready() {
  start_output();
  terminal.output_takes_escapes = terminal_takes_escapes();
  terminal.input_is_terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminal.found) == 0;
  if (!terminal.input_is_terminal) return;
  terminal.key_mode = key_mode_from(terminal.found);
  std::atexit(restore_found_modes);
  for_each_ending_signal([](int signal_number) { install(signal_number, on_fatal_signal); });
  install(SIGTSTP, on_stop_signal);
  install(SIGWINCH, on_window_change);
  if (terminal.output_takes_escapes) start_screen_copy();
  set_modes(terminal.key_mode, true);
}

bool input_is_terminal() {
  return terminal.input_is_terminal;
}

bool output_takes_escapes() {
  return terminal.output_takes_escapes;
}

void restore_found_modes() {
  if (in_key_mode) set_modes(terminal.found, false);
}

bool take_redraw_asked() {
  if (!redraw_asked) return false;
  redraw_asked = false;
  return true;
}

ScreenSize screen_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return {24, 80};
  return {size.ws_row, size.ws_col};
}

int select_input(const timespec* limit) {
  sigset_t stop;
  sigset_t open;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigaddset(&stop, SIGWINCH);
  sigprocmask(SIG_BLOCK, &stop, &open);
  fd_set input;
  FD_ZERO(&input);
  FD_SET(STDIN_FILENO, &input);
  int ready = -1;
  errno = EINTR;
  if (!redraw_asked) ready = pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, limit, &open);
  const int error = errno;
  sigprocmask(SIG_SETMASK, &open, nullptr);
  errno = error;
  return ready;
}

}  // namespace posix
