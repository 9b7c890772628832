// The Windows console's output: std::cout written to the console in one
// write a flush, the game's colour painted into the console's cells, the
// shell's CLS, and the sleep. Text for a console goes to it byte for byte, so
// a name shows in the code page it was typed in (the C runtime may convert
// it on the way, and Wine's drops what it cannot place).

#include "platform/game_waits.hpp"
#include "platform/platform.hpp"
#include "platform/screen_escapes.hpp"
#include "platform/windows_parts.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// Bright yellow on blue, with no background intensity: 0x1E.
constexpr WORD game_attribute = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY | BACKGROUND_BLUE;
static_assert(game_attribute == 0x1E);

// Fixed cell counts, whatever the size of the screen buffer: the blanks
// reach twice as far as the colour, and the first CLS colours the rest.
constexpr DWORD blanked_cells = 4000;
constexpr DWORD coloured_cells = 2000;

// std::cout for a console: written with WriteFile at each flush, each
// newline as CR LF, as a text-mode stream writes it.
class ConsoleOutput : public std::streambuf {
 public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    put(traits_type::to_char_type(character));
    return character;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    for (std::streamsize at = 0; at < count; ++at) put(text[at]);
    return count;
  }

  // A console takes the whole text in one write; the game's output between
  // two waits is a screen at the most.
  int sync() override {
    DWORD written = 0;
    WriteFile(console_, pending_.data(), static_cast<DWORD>(pending_.size()), &written, nullptr);
    pending_.clear();
    return 0;
  }

 private:
  void put(char byte) {
    if (byte == '\n') pending_.push_back('\r');
    pending_.push_back(byte);
  }

  HANDLE console_;
  std::string pending_;
};

// Installed before main runs, so that the help and the version reach the console too, (the standard streams are built first) and
// never destroyed, so output written at exit still has somewhere to go.
struct ConsoleOutputInstaller {
  ConsoleOutputInstaller() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode) != 0) std::cout.rdbuf(new ConsoleOutput(output));
  }
};
const ConsoleOutputInstaller console_output_installer;

const COORD top_left{0, 0};

void blank_cells(HANDLE console) {
  DWORD cells_done = 0;  // the call insists on somewhere to write it
  FillConsoleOutputCharacterA(console, ' ', blanked_cells, top_left, &cells_done);
}

void paint_cells(HANDLE console) {
  DWORD cells_done = 0;
  FillConsoleOutputAttribute(console, game_attribute, coloured_cells, top_left, &cells_done);
  SetConsoleTextAttribute(console, game_attribute);
}

}  // namespace

// std::cout shares C's stdout (synchronised streams), and the runtime may
// still hold bytes there when cout has let go of them: both must be empty
// before the console or a child process writes to the screen.
void windows_console::flush_output() {
  std::cout.flush();
  std::fflush(stdout);
}

namespace platform {

using windows_console::flush_output;

// The console's output is in place before main (above), and its input needs
// nothing: a console is ready as the game finds it.
void start_console() {}

// Whether to colour is settled before the console is touched: with NO_COLOR
// set, the cells are blanked but keep the colours they had, and not one
// cell's colour changes, not even for the moment before the first clear.
void colour_console() {
  const bool coloured = colour_is_wanted();
  flush_output();
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  blank_cells(console);
  if (coloured) paint_cells(console);
}

void clear_console() {
  flush_output();
  std::system("CLS");
}

void sleep_ms(int milliseconds) {
  milliseconds = fixed_wait_ms(milliseconds);
  flush_output();
  Sleep(static_cast<DWORD>(milliseconds));
}

}  // namespace platform
