// The Windows console's input: keys, lines and the pause.
//
// A standard input that is not a console (a pipe, a file) is read as the
// byte stream it is, as on Linux: the console's keys would be the keyboard
// behind the script's back, and the shell's PAUSE would read the pipe
// itself, past what the stream had already buffered. So a scripted game
// reads every key, line and pause from the one stream, and ends with exit
// status 1 when that stream runs dry.
//
// A console key is read as its key event (console_key.hpp decides what an
// event is), as its character's code in the input code page; a key that is
// not one byte there is one refused key (key_decoder.hpp states the rule).
// A console line is typed with the console's own echo and editing and read
// as UTF-16, then put in the input code page here: the C runtime's byte
// reads cannot be trusted with a character of more than one byte in code
// page 65001, and take a Ctrl+Z for an end of file that outlasts the line.

#include "input/console_key.hpp"
#include "input/kept_line.hpp"
#include "input/key_decoder.hpp"
#include "input/key_echo.hpp"
#include "platform/platform.hpp"
#include "platform/windows_parts.hpp"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

using windows_console::flush_output;
using windows_console::input_is_console;

bool windows_console::input_is_console() {
  static const bool console = [] {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
  }();
  return console;
}

namespace {

// The code a special key (an arrow, Home, a function key) is read as: the
// one Linux gives it, which no prompt takes and the game does not echo.
constexpr int special_key_code = input::escape_key;

// What the game wrote is on the screen still: exit flushes the streams.
[[noreturn]] void end_of_input() { std::exit(1); }

// A typed character as the game's key: its bytes in the console's input
// code page, read as key_decoder.hpp reads a key. A character the code page
// has no code for is a key all the same, one that no prompt takes.
int code_page_key(char16_t character) {
  const UINT code_page = GetConsoleCP();
  const wchar_t wide = static_cast<wchar_t>(character);
  char bytes[8] = {};
  BOOL defaulted = FALSE;
  // UTF-8 has a code for everything and refuses to be asked.
  BOOL* ask_defaulted = code_page == CP_UTF8 ? nullptr : &defaulted;
  const int count = WideCharToMultiByte(code_page, 0, &wide, 1, bytes, sizeof bytes, nullptr, ask_defaulted);
  if (count < 1 || defaulted) return special_key_code;
  return input::key_code(std::string_view(bytes, static_cast<std::size_t>(count)));
}

// Key events read but not yet handed out: a key held down comes as one
// event with a repeat count (console_key.hpp says how many keys that is).
struct HeldKey {
  int code = 0;
  int repeats_left = 0;
};
HeldKey held;

// The next key from the console's own input, not echoed by the console.
int console_key() {
  if (held.repeats_left > 0) {
    --held.repeats_left;
    return held.code;
  }
  const HANDLE console_input = GetStdHandle(STD_INPUT_HANDLE);
  for (;;) {
    INPUT_RECORD record{};
    DWORD got = 0;
    if (!ReadConsoleInputW(console_input, &record, 1, &got)) end_of_input();
    if (got != 1 || record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
    const input::ConsoleKey key = input::console_key_of(
        {event.bKeyDown != FALSE, event.wVirtualKeyCode, static_cast<char16_t>(event.uChar.UnicodeChar)});
    if (key.kind == input::ConsoleKeyKind::none) continue;
    const int code = key.kind == input::ConsoleKeyKind::special ? special_key_code : code_page_key(key.character);
    held = {code, input::repeats_after_first(key, event.wRepeatCount)};
    return code;
  }
}

// One byte from a piped or redirected input.
int stream_key() {
  flush_output();
  const int byte = std::cin.get();
  if (byte == std::char_traits<char>::eof()) end_of_input();
  return byte;
}

int any_key() {
  flush_output();
  return input_is_console() ? console_key() : stream_key();
}

// One line typed at the console, through its Enter, as the console hands
// it over: in pieces when it is longer than a piece. The whole line is
// consumed; its head, up to the cap, is kept.
std::wstring typed_units() {
  const HANDLE console_input = GetStdHandle(STD_INPUT_HANDLE);
  std::wstring units;
  wchar_t piece[input::longest_kept_line];
  DWORD got = 0;
  while (ReadConsoleW(console_input, piece, input::longest_kept_line, &got, nullptr) && got > 0) {
    const std::wstring_view read(piece, got);
    if (units.size() < input::longest_kept_line) units.append(read);
    if (read.back() == L'\n') break;
  }
  return units;
}

// A console's end of file (Ctrl+Z, then Enter) ends the line read at the
// Ctrl+Z, not the input: the keyboard is still there for the next prompt.
// The line's CR LF is no part of it either.
std::wstring_view before_line_end(std::wstring_view units) {
  return units.substr(0, units.find_first_of(L"\x1a\r\n"));
}

// The typed characters in the console's input code page, as its keys are
// read (a character the code page lacks becomes its stand-in).
std::string in_input_code_page(std::wstring_view units) {
  const UINT code_page = GetConsoleCP();
  const int count = static_cast<int>(units.size());
  const int length = WideCharToMultiByte(code_page, 0, units.data(), count, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(code_page, 0, units.data(), count, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::string console_line() { return in_input_code_page(before_line_end(typed_units())); }

// From a stream, the bytes up to its newline. A pipe's end of file is final.
std::string stream_line() {
  return input::read_capped_line([] { return std::cin.get(); });
}

}  // namespace

namespace platform {

void pause_console(std::string_view message) {
  flush_output();
  if (input_is_console()) {
    std::system("PAUSE");
    return;
  }
  input::pause_for_any_key(stream_key, write_text, message);
}

// Its echo is on the screen by the next wait: every wait flushes first.
int read_key() { return input::read_echoed_key(any_key, write_text); }

std::string read_line() {
  flush_output();
  return input_is_console() ? console_line() : stream_line();
}

// A stream's bytes could come from anywhere; UTF-8 is what files and other
// programs write today, and what the same stream gives the game on Linux.
input::TextEncoding input_encoding() {
  return input_is_console() ? input::encoding_of_code_page(GetConsoleCP()) : input::TextEncoding::utf8;
}

}  // namespace platform
