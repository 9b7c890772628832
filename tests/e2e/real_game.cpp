/*
 * Runs the game's binary as a child process, joined to the tests by pipes or a pseudo-terminal,
 * and gathers what it writes. run_piped sends its whole input at once, closes it and reads to the
 * end. A Game is a conversation: type sends keys, while the waiting methods read into output_,
 * which only grows, and search it from an offset, so the result of one wait_past can serve as the
 * start of the next. A child can be reaped only once, so ended_ records that it was, and the later
 * waits and the destructor go by it.
 */
#include "real_game.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace real_game {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

[[noreturn]] void exec_game() {
  // execl returns only on failure. _exit then ends the child without running the exit handlers or
  // flushing the stdio buffers it copied from the test; the failure shows as exit status 127.
  execl(TALLYQUIBBLE_BINARY, "tallyquibble", static_cast<char*>(nullptr));
  _exit(127);
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

Ending ending_from(int status, std::string output) {
  Ending ending;
  ending.output = std::move(output);
  ending.exited = WIFEXITED(status);
  if (ending.exited) ending.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal_number = WTERMSIG(status);
  return ending;
}

std::chrono::milliseconds left_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // A negative timeout would make poll wait without end, so a deadline already past gives 0.
  return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

}  // namespace

Ending run_piped(std::string_view input) {
  int to_game[2];
  int from_game[2];
  if (pipe(to_game) != 0 || pipe(from_game) != 0) fail("pipe");
  const pid_t child = fork();
  if (child < 0) fail("fork");
  if (child == 0) {
    dup2(to_game[0], STDIN_FILENO);
    dup2(from_game[1], STDOUT_FILENO);
    close(to_game[0]);
    // If the child kept this copy of the write end, its own input would never come to an end.
    close(to_game[1]);
    close(from_game[0]);
    close(from_game[1]);
    exec_game();
  }
  close(to_game[0]);
  // The read loop below sees the end of the output only once no process holds this write end, the
  // parent included.
  close(from_game[1]);
  // The input is small enough for the pipe's buffer, so writing it all
  // before reading cannot deadlock; a game that stops reading early
  // (it quit, or it died) must not kill the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  if (!input.empty()) {
    const ssize_t ignored = write(to_game[1], input.data(), input.size());
    (void)ignored;
  }
  close(to_game[1]);

  std::string output;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(from_game[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(from_game[0]);
  int status = 0;
  // The wait comes after all output is read: a game blocked on a full pipe could not exit.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return ending_from(status, std::move(output));
}

Game::Game(Wiring wiring) {
  // Writing to a game that is gone now fails with EPIPE, which write_all throws, instead of
  // killing the test.
  std::signal(SIGPIPE, SIG_IGN);
  if (wiring == Wiring::pipes) {
    int to_game[2];
    int from_game[2];
    if (pipe(to_game) != 0 || pipe(from_game) != 0) fail("pipe");
    child_ = fork();
    if (child_ < 0) fail("fork");
    if (child_ == 0) {
      dup2(to_game[0], STDIN_FILENO);
      dup2(from_game[1], STDOUT_FILENO);
      for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1]}) close(fd);
      exec_game();
    }
    close(to_game[0]);
    close(from_game[1]);
    input_fd_ = to_game[1];
    output_fd_ = from_game[0];
    return;
  }

  int controller = -1;
  winsize size{};
  size.ws_row = 50;
  size.ws_col = 80;
  if (openpty(&controller, &terminal_fd_, nullptr, nullptr, &size) != 0) fail("openpty");
  if (tcgetattr(terminal_fd_, &original_) != 0) fail("tcgetattr");
  child_ = fork();
  if (child_ < 0) fail("fork");
  if (child_ == 0) {
    // TIOCSCTTY needs a session leader without a controlling terminal, which setsid makes of the
    // child, so it must come first.
    setsid();
    ioctl(terminal_fd_, TIOCSCTTY, 0);
    dup2(terminal_fd_, STDIN_FILENO);
    dup2(terminal_fd_, STDOUT_FILENO);
    dup2(terminal_fd_, STDERR_FILENO);
    close(terminal_fd_);
    close(controller);
    setenv("TERM", "xterm-256color", 1);
    exec_game();
  }
  // One descriptor serves both ways, hence the comparisons before closing. The parent keeps
  // terminal_fd_ open too, so the game's exit does not hang up the terminal, and terminal_modes
  // can still ask it.
  input_fd_ = controller;
  output_fd_ = controller;
}

Game::~Game() {
  if (!ended_ && child_ > 0) {
    kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
  }
  if (input_fd_ >= 0 && input_fd_ != output_fd_) close(input_fd_);
  if (output_fd_ >= 0) close(output_fd_);
  if (terminal_fd_ >= 0) close(terminal_fd_);
}

// False can mean silence within the limit, end of output or an error, so callers ask still_running
// to tell whether to go on.
bool Game::read_some(std::chrono::milliseconds limit) {
  pollfd ready{output_fd_, POLLIN, 0};
  const int polled = poll(&ready, 1, static_cast<int>(limit.count()));
  if (polled <= 0) return false;
  char buffer[4096];
  const ssize_t got = read(output_fd_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

bool Game::wait_for(std::string_view text, std::chrono::milliseconds limit, std::size_t from) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (output_.size() >= from && output_.find(text, from) != std::string::npos) return true;
    if (Clock::now() >= deadline) return false;
    // Waiting in slices of at most 100 ms lets the end of a silent game be noticed long before the
    // deadline.
    if (!read_some(std::min(left_until(deadline), std::chrono::milliseconds(100))) && !still_running()) {
      return output_.find(text, from) != std::string::npos;
    }
  }
}

std::size_t Game::wait_past(std::string_view text, std::size_t from, std::chrono::milliseconds limit) {
  if (!wait_for(text, limit, from)) {
    throw std::runtime_error("the game never wrote \"" + std::string(text) + "\"; it wrote:\n" +
                             output_.substr(from));
  }
  // The offset just after the first match: six characters found at 10 give 16.
  return output_.find(text, from) + text.size();
}

void Game::type(std::string_view keys) { write_all(input_fd_, keys); }

void Game::close_input() {
  // On a terminal this does nothing, since closing the descriptor would cut off the output as
  // well.
  if (input_fd_ != output_fd_) {
    close(input_fd_);
    input_fd_ = -1;
  }
}

void Game::send_signal(int signal_number) { kill(child_, signal_number); }

bool Game::still_running() {
  if (ended_) return false;
  int status = 0;
  const pid_t done = waitpid(child_, &status, WNOHANG);
  if (done != child_) return true;
  ended_ = true;
  // The status must be kept now, as no later waitpid can give it; wait_for_end fills in the
  // output.
  ending_ = ending_from(status, {});
  return false;
}

Ending Game::wait_for_end(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (still_running() && Clock::now() < deadline) read_some(std::chrono::milliseconds(50));
  if (still_running()) {
    kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
    ended_ = true;
    throw std::runtime_error("the game did not end in time; it wrote:\n" + output_);
  }
  // What it wrote last may still be in transit.
  while (read_some(std::chrono::milliseconds(100))) {
  }
  ending_.output = output_;
  return ending_;
}

termios Game::terminal_modes() const {
  termios modes{};
  if (tcgetattr(terminal_fd_, &modes) != 0) fail("tcgetattr");
  return modes;
}

bool same_modes(const termios& a, const termios& b) {
  // The fields are compared one by one because a memcmp of the whole structs could differ in
  // padding.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace real_game
