#pragma once
// What the parts of the Linux and macOS console give each other. Each part
// is one concern in a file of its own:
//   posix_terminal.cpp     the terminal's modes, and the signal handlers
//                          that must put them back
//   posix_output.cpp       standard output, whose write errors end the game
//   posix_screen_copy.cpp  the screen as the game drew it, for a redraw
//                          after a stop and continue or a resize, painted
//                          in the game's colour
//   posix_input.cpp        bytes, keys (each key press whole) and lines
//   posix.cpp              the calls the game makes
// Only these files include it.

#include "input/line_editor.hpp"

#include <chrono>
#include <ctime>
#include <string>

namespace posix {

// A wait as the system's calls take it, whole seconds and the nanoseconds
// left over.
inline timespec timespec_of(std::chrono::milliseconds wait) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
  return {static_cast<std::time_t>(seconds.count()),
          static_cast<long>(std::chrono::nanoseconds(wait - seconds).count())};
}

// ------------------------------------------------------------------ posix_terminal.cpp

// Looks at the standard streams, once, as the game starts (start_console).
// From then on a terminal is kept in key mode (no canonical input, no echo,
// Enter as CR, Ctrl-C and Ctrl-Z still signals): a key typed while the game writes or sleeps is
// neither echoed nor lost, and waits for the next read. Every way out puts
// back the modes found: a normal exit, end of input, an ending or crash
// signal, and a stop for as long as it lasts.
void make_ready();
bool input_is_terminal();
bool output_takes_escapes();

// The modes found, put back for good.
void restore_found_modes();

// Whether a stop and continue, or a change of the window's size, came since
// the last look; it is answered by this look.
bool take_redraw_asked();

struct ScreenSize {
  int rows;
  int columns;
};
// The terminal's size now; 24 by 80 where it does not say.
ScreenSize screen_size();

// pselect on standard input with the stop and resize signals let in only
// while it waits, and not at all when a redraw is still to be answered; -1 with
// errno EINTR when cut short. `limit` nullptr: no limit.
int select_input(const timespec* limit);

// ------------------------------------------------------------------ posix_output.cpp

// std::cout writes straight to standard output from here on, and a write
// that fails there (a full disk, a closed descriptor, a reader gone while
// SIGPIPE is ignored) puts the terminal back, says so on standard error in
// one line and ends the game with status 1, as it does at exit. Started
// once, by make_ready, before anything else is written.
void start_output();

// ------------------------------------------------------------------ posix_screen_copy.cpp

// On a terminal that takes escapes, std::cout keeps a copy of what was
// written since the last clear. Started once, by make_ready.
void start_screen_copy();
// The screen was just cleared: the copy starts again, and in colour the
// whole screen is painted, as a terminal without bce erases in its default
// colour.
void screen_cleared();
void remember_colour();  // colour_console has painted the screen
// A line is being typed from here on (its prompt written) or no longer.
void begin_typed_line();
void end_typed_line();
// Where the line being typed begins on the screen, for the editor.
input::LineLayout typed_line_layout();
// After a stop and continue or a resize: the screen as the game drew it,
// again, up to the start of a line being typed. True when it drew.
bool draw_again_if_asked();

// ------------------------------------------------------------------ posix.cpp

// How many cells the terminal draws a character in, as the C library of
// the player's locale says (the terminal draws by the same tables).
int terminal_cells(char32_t code);

// ------------------------------------------------------------------ posix_input.cpp

// One key, as read_key describes it; -1 at end of input.
int read_key_code();
// One line, as read_line describes it.
std::string read_whole_line();

}  // namespace posix
