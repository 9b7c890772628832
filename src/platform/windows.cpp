// The game's console on Windows: the console calls, the C runtime's _getche
// and the shell's CLS and PAUSE that the game was written against.
//
// A standard input that is not a console (a pipe, a file) is read as the
// byte stream it is, as on Linux: _getche would read the keyboard behind the
// script's back, or nothing at all where there is no console, and the
// shell's PAUSE would read the pipe itself, past whatever the stream had
// already buffered. So a scripted game reads every key, line and pause from
// the one stream, and ends with exit status 1 when that stream runs dry.
//
// A key the console gives as two codes (an arrow, a function key) is one
// key. A line from a stream is read whole and handed over whole, up to a
// cap, so that the name rule above the platform cuts it in characters, as on
// Linux; a console line keeps the 20-character read the game was written
// against.

// The console calls only, and no min and max macros to shadow the standard
// library's (the MinGW headers may have asked for that already).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <conio.h>

#include "platform/console_text.hpp"
#include "platform/key_echo.hpp"
#include "platform/platform.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>

namespace {

// Bright yellow on blue, with no background intensity: 0x1E.
constexpr WORD game_attribute = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY | BACKGROUND_BLUE;
static_assert(game_attribute == 0x1E);

// Fixed cell counts, whatever the size of the screen buffer: the blanks
// reach twice as far as the colour, and the first CLS colours the rest.
constexpr DWORD blanked_cells = 4000;
constexpr DWORD coloured_cells = 2000;

// 19 characters of a name and the terminator: the console's line read.
constexpr std::streamsize name_buffer_size = 20;

// _getche's first code for an arrow, Home, a function key and the like; the
// key's scan code follows.
constexpr int extended_key_leads[] = {0, 224};

// std::cout shares C's stdout (synchronised streams), and the runtime may
// still hold bytes there when cout has let go of them: both must be empty
// before the console or a child process writes to the screen.
void flush_output() {
  std::cout.flush();
  std::fflush(stdout);
}

bool input_is_console() {
  static const bool console = [] {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
  }();
  return console;
}

[[noreturn]] void end_of_input() {
  flush_output();
  std::exit(1);
}

// One key from a console, echoed by the console itself. For a key given as
// two codes, the scan code is read too (not echoed) and the lead code is the
// key: no prompt takes it, so it is refused once.
int console_key() {
  const int key = _getche();
  if (key == EOF) end_of_input();
  for (int lead : extended_key_leads) {
    if (key == lead) {
      _getch();
      break;
    }
  }
  return key;
}

// One byte from a piped or redirected input, echoed by the game when it is
// printable, as a console would show it.
int stream_key() {
  const int byte = std::cin.get();
  if (byte == std::char_traits<char>::eof()) end_of_input();
  if (platform::echoes_key(byte)) {
    std::cout << static_cast<char>(byte);
    flush_output();
  }
  return byte;
}

// A console's end of file (Ctrl+Z, Enter) ends one line read, not the
// input: the keyboard is still there for the next prompt, as a terminal's
// Ctrl+D is on Linux. A pipe's end of file is final and stays.
void forget_console_end_of_file() {
  if (!input_is_console() || !std::cin.eof()) return;
  std::cin.clear();
  std::clearerr(stdin);
}

// The whole line is consumed; its head, up to the cap, is kept.
std::string stream_line() {
  std::string line;
  for (int byte = std::cin.get(); byte != std::char_traits<char>::eof() && byte != '\n';
       byte = std::cin.get()) {
    if (line.size() < platform::longest_kept_line) line.push_back(static_cast<char>(byte));
  }
  return line;
}

// At most 19 bytes; the rest of the line is consumed and dropped.
std::string console_line() {
  char name[name_buffer_size] = {};
  std::cin.getline(name, name_buffer_size);
  if (std::cin.fail() && !std::cin.eof()) {
    // The buffer filled before the line ended: the rest of the line is no
    // name, and the next read must begin on the line after it.
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  forget_console_end_of_file();
  return name;
}

}  // namespace

namespace platform {

void colour_console() {
  flush_output();
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  const COORD top_left{0, 0};
  DWORD cells_done = 0;  // the calls insist on somewhere to write it
  FillConsoleOutputCharacterA(console, ' ', blanked_cells, top_left, &cells_done);
  if (!colour_is_wanted()) return;  // the console keeps the colours it had
  FillConsoleOutputAttribute(console, game_attribute, coloured_cells, top_left, &cells_done);
  SetConsoleTextAttribute(console, game_attribute);
}

void clear_console() {
  flush_output();
  std::system("CLS");
}

void pause_console() {
  flush_output();
  if (input_is_console()) {
    std::system("PAUSE");
    return;
  }
  std::cout << platform::pause_message;
  flush_output();
  if (std::cin.get() == std::char_traits<char>::eof()) end_of_input();
  std::cout << '\n';
  flush_output();
}

int read_key() {
  flush_output();
  return input_is_console() ? console_key() : stream_key();
}

std::string read_line() {
  flush_output();
  return input_is_console() ? console_line() : stream_line();
}

void sleep_ms(int milliseconds) {
  flush_output();
  Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace platform
