#pragma once
// Drives the real game binary, as a script or a person would: through pipes,
// or on a pseudo-terminal of its own.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <termios.h>

namespace real_game {

using namespace std::chrono_literals;

// How a finished game process ended.
struct Ending {
  std::string output;
  bool exited = false;     // ended by exit(), not by a signal
  int exit_status = -1;    // when exited
  int signal_number = 0;   // when killed by a signal
};

// Runs the game with the whole input given up front through a pipe, and
// collects everything it writes until it ends.
Ending run_piped(std::string_view input);

// Runs one game per input, all at the same time, each as run_piped does;
// the endings come in the order of the inputs.
std::vector<Ending> run_piped_side_by_side(const std::vector<std::string>& inputs);

// A running game whose input is typed while it runs. Output accumulates and
// can be waited for; every wait has a limit, so a hung game fails the test
// instead of hanging it.
class Game {
 public:
  // job_control: on a terminal of its own, as the foreground process group
  // under a parent that waits for it as a shell does. Only there can the
  // game be stopped with SIGTSTP: Linux will not stop an orphaned process
  // group, one with no parent outside it on the same terminal.
  enum class Wiring { pipes, terminal, job_control };

  // `environment`: "NAME=value" settings the game starts with.
  explicit Game(Wiring wiring, const std::vector<std::string>& environment = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Waits until the output written after `from` contains `text`; returns
  // false when the limit passes first.
  bool wait_for(std::string_view text, std::chrono::milliseconds limit = 20s,
                std::size_t from = 0);
  // Waits until the output written after `from` contains `text`, and gives
  // the position just past it.
  std::size_t wait_past(std::string_view text, std::size_t from,
                        std::chrono::milliseconds limit = 20s);
  void type(std::string_view keys);
  void close_input();  // end of input
  // Terminal wiring: the terminal goes away, as when its window is closed;
  // nothing more is read of the game's output.
  void hang_up();
  void send_signal(int signal_number);  // to the game itself
  // The terminal's window changes size, as when a person drags its corner.
  void resize(unsigned short rows, unsigned short columns);
  // Job-control wiring: the next change in the game's state its parent saw
  // — "stopped <signal>", "continued", "exited <status>", "killed <signal>"
  // — or "" when the limit passes first.
  std::string next_state_change(std::chrono::milliseconds limit = 20s);

  // Waits for the game to end; reads what remains of its output.
  Ending wait_for_end(std::chrono::milliseconds limit = 30s);
  bool still_running();

  const std::string& output() const { return output_; }
  // The terminal's modes as the game left them (terminal wiring only).
  termios terminal_modes() const;
  // The modes the terminal had before the game started.
  const termios& found_modes() const { return found_; }

 private:
  bool read_some(std::chrono::milliseconds limit);

  pid_t child_ = -1;
  pid_t game_ = -1;       // child_ itself unless under job control
  int state_fd_ = -1;     // job control: the parent's reports, a line each
  std::string states_;
  int input_fd_ = -1;
  int output_fd_ = -1;
  int terminal_fd_ = -1;  // the game's side of its terminal, kept to read its modes
  termios found_{};
  std::string output_;
  bool ended_ = false;
  Ending ending_;
};

// Whether two sets of terminal modes agree in everything a program may change.
bool same_modes(const termios& a, const termios& b);

}  // namespace real_game
