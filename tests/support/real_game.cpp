// The real-game driver: starts the built game as a process of its own, fed
// through pipes or on a pseudo-terminal, and collects what it writes.

#include "support/real_game.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace real_game {

namespace {

using Clock = std::chrono::steady_clock;

// Must run straight after the failing call, since the message is built from errno, which a later
// call may overwrite.
[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// Tests make the game die of SIGQUIT and SIGABRT on purpose: no core files.
void no_core_files() {
  // Both the soft and the hard limit are 0, and limits are inherited through fork and exec, so
  // setting them here still holds once the game's binary has taken over the process.
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// A player's own NO_COLOR, locale and language must not change what the
// tests see: the game starts without NO_COLOR, in the C.UTF-8 locale and
// in English (a test of a locale's character set reads the English in it)
// unless `environment` ("NAME=value" each) says otherwise.
[[noreturn]] void exec_game(const std::vector<std::string>& environment = {}) {
  no_core_files();
  // The tests ignore SIGPIPE for their own writes; the game gets it as a
  // shell gives it, ending the process.
  std::signal(SIGPIPE, SIG_DFL);
  unsetenv("NO_COLOR");
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "en", 1);
  // These come after the defaults above, so a setting such as "LC_ALL=C" replaces C.UTF-8. putenv
  // keeps the pointer it is given rather than the text, hence the strdup.
  for (const std::string& setting : environment) putenv(strdup(setting.c_str()));
  execl(TALLYQUIBBLE_BINARY, "tallyquibble", static_cast<char*>(nullptr));
  // Reached only when execl fails. _exit skips the exit handlers and buffered output copied from
  // the test process by fork; 127 is what a shell gives for a command it cannot run.
  _exit(127);
}

// A write may take only part of the bytes: when 4 of 10 are taken, the next round offers the
// remaining 6. With SIGPIPE ignored, writing to a game that has gone throws through fail.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail("write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Decodes a waitpid status. After exit(3) the result has exited true, exit_status 3 and
// signal_number 0; after SIGKILL it has exited false, exit_status still -1 and signal_number 9.
Ending ending_from(int status, std::string output) {
  Ending ending;
  ending.output = std::move(output);
  ending.exited = WIFEXITED(status);
  if (ending.exited) ending.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal_number = WTERMSIG(status);
  return ending;
}

// Never negative: poll takes a negative timeout as no timeout at all, so a deadline already passed
// has to become 0.
std::chrono::milliseconds left_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

// The result is ignored so that the parent carries on when the test has closed its end of the
// pipe. Game's constructor ignores SIGPIPE before it forks, and the parent inherits that.
void report(int fd, const std::string& line) {
  const std::string text = line + "\n";
  const ssize_t ignored = write(fd, text.data(), text.size());
  (void)ignored;
}

// The job-control parent, as a shell is to a job: it leads (setsid) with the
// terminal as its controlling terminal, and puts the game in a process group
// of its own in the foreground. It reports each change in the game's state
// on `report_fd` and ends as the game ended.
[[noreturn]] void lead_game(int terminal_fd, int report_fd, const std::vector<std::string>& environment) {
  no_core_files();  // it dies as the game died
  // Has to come before TIOCSCTTY: only a session leader can take a controlling terminal.
  setsid();
  ioctl(terminal_fd, TIOCSCTTY, 0);
  const pid_t game = fork();
  if (game == 0) {
    setpgid(0, 0);
    // A background group may only take the foreground with SIGTTOU ignored.
    std::signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(terminal_fd, getpid());
    // An ignored signal stays ignored across exec, so the default is put back before the game
    // starts.
    std::signal(SIGTTOU, SIG_DFL);
    dup2(terminal_fd, STDIN_FILENO);
    dup2(terminal_fd, STDOUT_FILENO);
    dup2(terminal_fd, STDERR_FILENO);
    close(terminal_fd);
    // The reader sees end of file only when no process holds the write end, so the game must not
    // keep a copy.
    close(report_fd);
    setenv("TERM", "xterm-256color", 1);
    exec_game(environment);
  }
  setpgid(game, game);  // whichever of the two runs first
  // The first line on the pipe; Game's constructor waits for it to learn the pid of the game,
  // which is not its direct child.
  report(report_fd, "pid " + std::to_string(game));
  for (;;) {
    int status = 0;
    // The two flags make waitpid return for stops and resumptions as well as for the end, so one
    // loop sees every change.
    if (waitpid(game, &status, WUNTRACED | WCONTINUED) < 0) {
      if (errno == EINTR) continue;
      _exit(127);
    }
    if (WIFSTOPPED(status)) {
      report(report_fd, "stopped " + std::to_string(WSTOPSIG(status)));
    } else if (WIFCONTINUED(status)) {
      report(report_fd, "continued");
    } else if (WIFEXITED(status)) {
      report(report_fd, "exited " + std::to_string(WEXITSTATUS(status)));
      _exit(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      const int signal_number = WTERMSIG(status);
      report(report_fd, "killed " + std::to_string(signal_number));
      // Dying of the same signal lets the test's waitpid on this parent see what happened to the
      // game. The exit below serves only if raise returns: SIGTERM, 15, would give 143.
      std::signal(signal_number, SIG_DFL);
      raise(signal_number);
      _exit(128 + signal_number);
    }
  }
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
    // While the game held a write end of its own input pipe, it would never see the end of its
    // input.
    close(to_game[1]);
    close(from_game[0]);
    close(from_game[1]);
    exec_game();
  }
  close(to_game[0]);
  // The reading loop below ends when every write end is closed, this process's copy included.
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
  // Waiting comes after the output is drained: a game blocked on a full pipe would never exit.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return ending_from(status, std::move(output));
}

std::vector<Ending> run_piped_side_by_side(const std::vector<std::string>& inputs) {
  std::signal(SIGPIPE, SIG_IGN);
  struct Running {
    pid_t pid;
    int output_fd;
    std::string output;
  };
  std::vector<Running> games;
  for (const std::string& input : inputs) {
    // Close-on-exec, so no game holds another's pipes open.
    int to_game[2];
    int from_game[2];
    if (pipe2(to_game, O_CLOEXEC) != 0 || pipe2(from_game, O_CLOEXEC) != 0) fail("pipe");
    const pid_t child = fork();
    if (child < 0) fail("fork");
    if (child == 0) {
      // dup2 does not copy the close-on-exec flag, so descriptors 0 and 1 stay open in the game
      // while the pipe ends they came from close at exec.
      dup2(to_game[0], STDIN_FILENO);
      dup2(from_game[1], STDOUT_FILENO);
      exec_game();
    }
    close(to_game[0]);
    close(from_game[1]);
    if (!input.empty()) {
      const ssize_t ignored = write(to_game[1], input.data(), input.size());
      (void)ignored;
    }
    close(to_game[1]);
    games.push_back({child, from_game[0], {}});
  }

  const auto deadline = Clock::now() + std::chrono::seconds(60);
  for (std::size_t open = games.size(); open > 0;) {
    // Rebuilt each round from the games whose output is still open; ready[i] and owners[i] belong
    // to the same game. The pointers hold because games no longer grows.
    std::vector<pollfd> ready;
    std::vector<Running*> owners;
    for (Running& game : games) {
      if (game.output_fd < 0) continue;
      ready.push_back({game.output_fd, POLLIN, 0});
      owners.push_back(&game);
    }
    if (poll(ready.data(), ready.size(), static_cast<int>(left_until(deadline).count())) <= 0) {
      // No game has been waited for yet, so each pid still belongs to its game, even one that has
      // already ended.
      for (Running& game : games) kill(game.pid, SIGKILL);
      throw std::runtime_error("the games did not end in time");
    }
    for (std::size_t index = 0; index < ready.size(); ++index) {
      // Any event counts, not just POLLIN: a closed pipe may report only POLLHUP, and the read
      // then gives 0.
      if (ready[index].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(ready[index].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got > 0) {
        owners[index]->output.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      close(owners[index]->output_fd);
      // -1 keeps this game out of later rounds; the outer loop ends once open reaches 0.
      owners[index]->output_fd = -1;
      --open;
    }
  }

  std::vector<Ending> endings;
  for (Running& game : games) {
    int status = 0;
    while (waitpid(game.pid, &status, 0) < 0 && errno == EINTR) {
    }
    endings.push_back(ending_from(status, std::move(game.output)));
  }
  return endings;
}

Game::Game(Wiring wiring, const std::vector<std::string>& environment) {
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
      // The game keeps only its copies on 0 and 1; a leftover write end of to_game would make
      // close_input useless.
      for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1]}) close(fd);
      exec_game(environment);
    }
    close(to_game[0]);
    close(from_game[1]);
    input_fd_ = to_game[1];
    output_fd_ = from_game[0];
    game_ = child_;
    return;
  }

  int controller = -1;
  winsize size{};
  size.ws_row = 50;
  size.ws_col = 80;
  if (openpty(&controller, &terminal_fd_, nullptr, nullptr, &size) != 0) fail("openpty");
  // Taken before the fork, so the game cannot yet have changed the modes.
  if (tcgetattr(terminal_fd_, &found_) != 0) fail("tcgetattr");
  if (wiring == Wiring::job_control) {
    int states[2];
    if (pipe(states) != 0) fail("pipe");
    child_ = fork();
    if (child_ < 0) fail("fork");
    if (child_ == 0) {
      // A copy of the controller left open here would keep the terminal alive after hang_up closes
      // the test's.
      close(controller);
      close(states[0]);
      lead_game(terminal_fd_, states[1], environment);
    }
    close(states[1]);
    state_fd_ = states[0];
    input_fd_ = controller;
    output_fd_ = controller;
    const std::string started = next_state_change();
    if (started.rfind("pid ", 0) != 0) throw std::runtime_error("the game's parent did not start it");
    // "pid 4321" gives 4321. From here on child_ is the parent and game_ the game.
    game_ = static_cast<pid_t>(std::stol(started.substr(4)));
    return;
  }
  child_ = fork();
  if (child_ < 0) fail("fork");
  if (child_ == 0) {
    setsid();
    ioctl(terminal_fd_, TIOCSCTTY, 0);
    dup2(terminal_fd_, STDIN_FILENO);
    dup2(terminal_fd_, STDOUT_FILENO);
    dup2(terminal_fd_, STDERR_FILENO);
    close(terminal_fd_);
    close(controller);
    setenv("TERM", "xterm-256color", 1);
    exec_game(environment);
  }
  // Both members hold one descriptor; close_input, hang_up and the destructor tell a terminal from
  // pipes by that equality.
  input_fd_ = controller;
  output_fd_ = controller;
  game_ = child_;
}

Game::~Game() {
  // Under job control the game is a separate process, which killing its parent alone need not end.
  if (!ended_ && game_ > 0 && game_ != child_) kill(game_, SIGKILL);
  if (state_fd_ >= 0) close(state_fd_);
  if (!ended_ && child_ > 0) {
    kill(child_, SIGKILL);
    int status = 0;
    waitpid(child_, &status, 0);
  }
  if (input_fd_ >= 0 && input_fd_ != output_fd_) close(input_fd_);
  if (output_fd_ >= 0) close(output_fd_);
  if (terminal_fd_ >= 0) close(terminal_fd_);
}

// False covers silence within the limit, end of output and a read error alike, so callers ask
// still_running to tell whether the game has ended.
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
    // Waits in slices of at most 100 ms, so a game that has ended is noticed long before the full
    // limit.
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
  // The result can serve as the next call's `from`: finding "Name:" at offset 0 gives 5, so the
  // same prompt is not matched twice.
  return output_.find(text, from) + text.size();
}

void Game::type(std::string_view keys) { write_all(input_fd_, keys); }

void Game::close_input() {
  if (input_fd_ != output_fd_) {
    close(input_fd_);
    input_fd_ = -1;
  }
}

void Game::hang_up() {
  if (input_fd_ == output_fd_ && output_fd_ >= 0) {
    close(output_fd_);
    // poll skips negative descriptors, so later reads just time out, and the destructor does not
    // close the descriptor again.
    input_fd_ = output_fd_ = -1;
  }
}

void Game::send_signal(int signal_number) { kill(game_, signal_number); }

void Game::resize(unsigned short rows, unsigned short columns) {
  winsize size{};
  size.ws_row = rows;
  size.ws_col = columns;
  // When the size differs from the old one, the kernel sends SIGWINCH to the terminal's foreground
  // process group.
  if (ioctl(output_fd_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

std::string Game::next_state_change(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    // One read may bring several lines: "stopped 20\ncontinued\n" gives "stopped 20" now and
    // "continued" on the next call, without polling.
    const std::size_t end = states_.find('\n');
    if (end != std::string::npos) {
      std::string line = states_.substr(0, end);
      states_.erase(0, end + 1);
      return line;
    }
    pollfd ready{state_fd_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left_until(deadline).count())) <= 0) return "";
    char buffer[256];
    const ssize_t got = read(state_fd_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return "";
    states_.append(buffer, static_cast<std::size_t>(got));
  }
}

bool Game::still_running() {
  // Once reaped, child_ must not be waited for again, as its pid no longer belongs to this game.
  if (ended_) return false;
  int status = 0;
  const pid_t done = waitpid(child_, &status, WNOHANG);
  if (done != child_) return true;
  ended_ = true;
  ending_ = ending_from(status, {});
  return false;
}

Ending Game::wait_for_end(std::chrono::milliseconds limit) {
  // Output is read while waiting, since a game blocked on a full pipe or terminal would never end.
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
  // Compared member by member, as a memcmp of the whole structs could also compare padding bytes.
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace real_game
