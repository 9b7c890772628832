// The game's console on Linux and macOS: the calls of platform.hpp on a
// terminal or a pipe, made of the parts posix_parts.hpp lists. A standard
// input that is not a terminal is read as the same byte stream, one byte a
// key, so a game can be played from a script.

#include "platform/screen_escapes.hpp"
#include "platform/game_waits.hpp"
#include "input/key_echo.hpp"
#include "platform/platform.hpp"
#include "platform/posix_parts.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include <langinfo.h>
#include <locale.h>
#include <wchar.h>

namespace {

// The locale of the player's environment, which a run never changes: read
// once, kept for the run, and never made the global one, so nothing the
// game formats changes with it.
locale_t terminal_locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
  return locale;
}

void flush_output() { std::cout.flush(); }

[[noreturn]] void end_of_input() {
  posix::restore_found_modes();
  flush_output();
  std::exit(1);
}

// The read makes the terminal ready by its first look at standard input.
int await_key() {
  flush_output();
  const int key = posix::read_key_code();
  if (key < 0) end_of_input();
  return key;
}

}  // namespace

namespace platform {

void start_console() { posix::make_ready(); }

void colour_console() {
  if (posix::output_takes_escapes() && colour_is_wanted()) {
    std::cout << game_colour;
    posix::remember_colour();
  }
  flush_output();
}

void clear_console() {
  std::cout << (posix::output_takes_escapes() ? home_and_erase : "\f");
  posix::screen_cleared();
  flush_output();
}

void pause_console(std::string_view message) {
  input::pause_for_any_key(await_key, write_text, message);
}

int read_key() { return input::read_echoed_key(await_key, write_text); }

std::string read_line() {
  flush_output();
  return posix::read_whole_line();
}

// A terminal types in its locale's character set, so a player whose
// terminal is set to ISO 8859-1 keeps the ü in a name. Pipes and files are
// UTF-8, as on every other screen, whatever the locale.
input::TextEncoding input_encoding() {
  if (!posix::input_is_terminal()) return input::TextEncoding::utf8;
  static const input::TextEncoding terminal_encoding = [] {
    const locale_t locale = terminal_locale();
    return locale == locale_t{} ? input::TextEncoding::utf8 : input::encoding_of_codeset(nl_langinfo_l(CODESET, locale));
  }();
  return terminal_encoding;
}

void sleep_ms(int milliseconds) {
  milliseconds = fixed_wait_ms(milliseconds);
  flush_output();
  timespec left = posix::timespec_of(std::chrono::milliseconds(milliseconds));
  while (nanosleep(&left, &left) != 0 && errno == EINTR) posix::draw_again_if_asked();
}

}  // namespace platform

namespace posix {

// A character the locale cannot print (any beyond ASCII in the C locale) is
// still drawn by a terminal, most often in one cell.
int terminal_cells(char32_t code) {
  const locale_t locale = terminal_locale();
  if (locale == locale_t{}) return 1;
  const locale_t previous = uselocale(locale);
  const int cells = wcwidth(static_cast<wchar_t>(code));
  uselocale(previous);
  return cells < 0 ? 1 : cells;
}

}  // namespace posix
