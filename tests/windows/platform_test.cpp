// The Windows console layer fed from a stream, as it is when standard input
// is a pipe or a file: names keep 19 characters (the line read, then the
// game's name rule) and the rest of the line is dropped, a stream's line is
// handed over whole so that no character is cut in two, keys and lines come
// from the one stream in order, and the end of the stream ends the program
// with exit status 1. In a console, colour_console paints the console only
// where colour is wanted, and names and keys typed there are read in its
// code page, a Ctrl+Z ending one name and not the input.

#include "app/names.hpp"
#include "input/key_decoder.hpp"
#include "platform/platform.hpp"
#include "platform/windows_parts.hpp"  // the console calls, as the platform includes them

#include <gtest/gtest.h>


#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Points std::cin at a script and std::cout at a transcript while it lives.
class ScriptedStreams {
 public:
  explicit ScriptedStreams(const std::string& input)
      : input_(input),
        saved_in_(std::cin.rdbuf(input_.rdbuf())),
        saved_out_(std::cout.rdbuf(output_.rdbuf())) {
    std::cin.clear();
  }
  ~ScriptedStreams() {
    std::cin.rdbuf(saved_in_);
    std::cout.rdbuf(saved_out_);
    std::cin.clear();
  }
  ScriptedStreams(const ScriptedStreams&) = delete;
  ScriptedStreams& operator=(const ScriptedStreams&) = delete;

  std::string transcript() const { return output_.str(); }

 private:
  std::istringstream input_;
  std::ostringstream output_;
  std::streambuf* saved_in_;
  std::streambuf* saved_out_;
};

// Keys come from the console when there is one; these tests need a pipe or
// a file. (NUL counts as a character device, so _isatty cannot tell.)
bool input_is_piped() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) == 0;
}

const std::string nineteen = "Abcdefghijklmnopqrs";

struct LineCase {
  const char* label;
  std::string input;
  std::vector<std::string> lines;  // what successive read_line calls return
};

class ReadLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, KeepsNineteenCharactersAndStartsEachReadOnANewLine) {
  const LineCase& line_case = GetParam();
  ScriptedStreams streams(line_case.input);
  for (const std::string& expected : line_case.lines) {
    EXPECT_EQ(keep_name(platform::read_line(), input::TextEncoding::utf8), expected);
  }
  EXPECT_EQ(streams.transcript(), "") << "the line read must not echo";
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadLine,
    testing::Values(
        LineCase{"two_lines", "Ada\nBob\n", {"Ada", "Bob"}},
        LineCase{"empty_line", "\nBob\n", {"", "Bob"}},
        LineCase{"spaces_kept", "  Ada Lovelace \n", {"  Ada Lovelace "}},
        LineCase{"exactly_nineteen", nineteen + "\nBob\n", {nineteen, "Bob"}},
        LineCase{"twenty", nineteen + "t\nBob\n", {nineteen, "Bob"}},
        LineCase{"far_too_long", nineteen + std::string(300, 'x') + "\nBob\n", {nineteen, "Bob"}},
        LineCase{"long_then_empty", nineteen + "tu\n\nBob\n", {nineteen, "", "Bob"}},
        LineCase{"last_line_unended", "Ada", {"Ada"}},
        LineCase{"long_last_line_unended", nineteen + "tuvw", {nineteen}},
        LineCase{"end_of_input", "", {""}},
        LineCase{"end_of_input_after_a_name", "Ada\n", {"Ada", ""}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

// What Linux keeps of the same lines: whole UTF-8 characters, no controls,
// CR LF line ends or not.
class ReadLineFromPipe : public testing::TestWithParam<LineCase> {};

TEST_P(ReadLineFromPipe, GivesTheSameNamesAsLinux) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  const LineCase& line_case = GetParam();
  ScriptedStreams streams(line_case.input);
  for (const std::string& expected : line_case.lines) {
    EXPECT_EQ(keep_name(platform::read_line(), input::TextEncoding::utf8), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadLineFromPipe,
    testing::Values(
        LineCase{"crlf_lines", "Ada\r\nBob\r\n", {"Ada", "Bob"}},
        LineCase{"ten_two_byte_letters",
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\nBob\n",
                 {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "Bob"}},
        LineCase{"letters_and_an_emoji",
                 "M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M.\r\nBob\r\n",
                 {"M\xc3\xb6nkey \xf0\x9f\x90\x92 Fan Club M", "Bob"}},
        LineCase{"controls", "\x1b[2JAnn\t\xc2\x9b\r\n", {"[2JAnn"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.label); });

// A long line is consumed whole; what is handed over is its head, long
// enough for 19 characters of four bytes each.
TEST(ReadLineFromPipe, HandsOverTheHeadOfAVeryLongLineAndConsumesTheRest) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  const std::string long_line(1000, 'x');
  ScriptedStreams streams(long_line + "\nBob\n");
  const std::string head = platform::read_line();
  EXPECT_GE(head.size(), 4 * longest_name);
  EXPECT_EQ(long_line.substr(0, head.size()), head);
  EXPECT_EQ(platform::read_line(), "Bob");
}

// A stream's names are UTF-8, as the same stream's are on Linux.
TEST(ReadLineFromPipe, IsInUtf8) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  EXPECT_EQ(platform::input_encoding(), input::TextEncoding::utf8);
}

TEST(ReadKeyFromPipe, TakesOneByteAndEchoesOnlyPrintableOnes) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  ScriptedStreams streams("7\r\x01\xff");
  EXPECT_EQ(platform::read_key(), '7');
  EXPECT_EQ(platform::read_key(), 13);
  EXPECT_EQ(platform::read_key(), 1);
  EXPECT_EQ(platform::read_key(), 255);
  EXPECT_EQ(streams.transcript(), "7");
}

TEST(ReadKeyFromPipe, LinesAndKeysShareOneStreamInOrder) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  ScriptedStreams streams("2" + nineteen + "TAIL\ne");
  EXPECT_EQ(platform::read_key(), '2');
  EXPECT_EQ(keep_name(platform::read_line(), input::TextEncoding::utf8), nineteen);
  EXPECT_EQ(platform::read_key(), 'e') << "the rest of the long line must not reach the next key";
}

TEST(PauseFromPipe, ShowsTheShellsMessageAndTakesOneKeyWithoutEcho) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  ScriptedStreams streams("xy");
  platform::pause_console();
  EXPECT_EQ(streams.transcript(), "Press any key to continue . . . \n");
  EXPECT_EQ(platform::read_key(), 'y');
}

TEST(PauseFromPipe, ShowsTheMessageItIsGivenInTheGamesLanguage) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  ScriptedStreams streams("x");
  platform::pause_console("Weiter mit einer beliebigen Taste . . . ");
  EXPECT_EQ(streams.transcript(), "Weiter mit einer beliebigen Taste . . . \n");
}

// LANGUAGE, set, is the player's word, as on Linux; else Windows gives its
// interface languages, as language tags, most wanted first.
TEST(LanguageWish, IsLanguageWhenSetElseTheInterfaceLanguages) {
  const char* found = std::getenv("LANGUAGE");
  const std::string saved = found == nullptr ? "" : found;
  _putenv_s("LANGUAGE", "pt_BR:pt");
  EXPECT_EQ(platform::language_wish().language_list, "pt_BR:pt");
  _putenv_s("LANGUAGE", "");
  const std::string languages = platform::language_wish().language_list;
  _putenv_s("LANGUAGE", saved.c_str());
  ASSERT_FALSE(languages.empty());
  EXPECT_NE(languages, "pt_BR:pt");
  for (const char c : languages) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':') << languages;
}

// Through a pipe translated text is UTF-8, as on Linux.
TEST(ScreenText, IsUtf8AsItIsThroughAPipe) {
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0) GTEST_SKIP() << "standard output is a console";
  EXPECT_EQ(platform::screen_text("Gr\xC3\xBC\xC3\x9F" "e \xE3\x82\xB5\xE3\x83\xAB"), "Gr\xC3\xBC\xC3\x9F" "e \xE3\x82\xB5\xE3\x83\xAB");
}

// A console screen buffer of the test's own, of at least `least_cells`
// cells (made taller where it has fewer), as standard output while it
// lives, every cell of it in `attribute` and holding 'x'; standard output is
// put back as it was. Only a test run in a console has one: under Wine, a
// run whose output is a pipe gets a handle that no console call accepts.
class ConsoleOutput {
 public:
  ConsoleOutput(WORD attribute, DWORD least_cells)
      : saved_output_(GetStdHandle(STD_OUTPUT_HANDLE)),
        buffer_(CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr)) {
    if (!ready()) return;
    if (cells() < least_cells) {
      CONSOLE_SCREEN_BUFFER_INFO info{};
      GetConsoleScreenBufferInfo(buffer_, &info);
      SetConsoleScreenBufferSize(buffer_, {info.dwSize.X, static_cast<SHORT>(least_cells / static_cast<DWORD>(info.dwSize.X) + 1)});
    }
    SetStdHandle(STD_OUTPUT_HANDLE, buffer_);
    SetConsoleTextAttribute(buffer_, attribute);
    DWORD done = 0;
    FillConsoleOutputAttribute(buffer_, attribute, cells(), {0, 0}, &done);
    FillConsoleOutputCharacterA(buffer_, 'x', cells(), {0, 0}, &done);
  }
  ~ConsoleOutput() {
    SetStdHandle(STD_OUTPUT_HANDLE, saved_output_);
    if (buffer_ != INVALID_HANDLE_VALUE) CloseHandle(buffer_);
  }
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  bool ready() const { return cells() > 0; }

  // The attribute that text written next gets.
  WORD text_attribute() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(buffer_, &info);
    return info.wAttributes;
  }

  // Every cell's attribute and character, from the top left.
  std::vector<WORD> attributes() const {
    std::vector<WORD> all(cells());
    DWORD read = 0;
    ReadConsoleOutputAttribute(buffer_, all.data(), cells(), {0, 0}, &read);
    all.resize(read);
    return all;
  }
  std::string characters() const {
    std::string all(cells(), '\0');
    DWORD read = 0;
    ReadConsoleOutputCharacterA(buffer_, all.data(), cells(), {0, 0}, &read);
    all.resize(read);
    return all;
  }

 private:
  DWORD cells() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(buffer_, &info) == 0) return 0;
    return static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  }

  HANDLE saved_output_;
  HANDLE buffer_;
};

// NO_COLOR as a test sets it, and as it was again afterwards.
class NoColor {
 public:
  explicit NoColor(const char* value) {
    const char* found = std::getenv("NO_COLOR");
    if (found != nullptr) saved_ = found;
    _putenv_s("NO_COLOR", value);
  }
  ~NoColor() { _putenv_s("NO_COLOR", saved_.c_str()); }
  NoColor(const NoColor&) = delete;
  NoColor& operator=(const NoColor&) = delete;

 private:
  std::string saved_;  // "" removes it
};

struct ColourCase {
  const char* label;
  const char* no_color;  // "" leaves it unset
  bool coloured;
};

void PrintTo(const ColourCase& colour_case, std::ostream* out) { *out << colour_case.label; }

class ColourConsole : public testing::TestWithParam<ColourCase> {};

// The console as colour_console leaves it, before any clear: its first
// 4000 cells blanked, and the first 2000 bright yellow on blue unless
// NO_COLOR asks for none; not one cell past them, nor the colour of the text
// to come when there is no colour, is other than it was. The buffer is
// larger than both, so each count shows where it ends. Run in a console
// (console_run.sh); skipped where the output is a pipe.
TEST_P(ColourConsole, PaintsTheConsoleOnlyWhereColourIsWanted) {
  constexpr WORD found = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;  // grey on black
  constexpr WORD game_colour = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY | BACKGROUND_BLUE;
  constexpr std::size_t blanked = 4000;
  const std::size_t coloured = GetParam().coloured ? 2000 : 0;
  const NoColor no_color(GetParam().no_color);
  ConsoleOutput console(found, blanked + 80);
  if (!console.ready()) GTEST_SKIP() << "no console to paint";
  platform::colour_console();
  EXPECT_EQ(console.text_attribute(), GetParam().coloured ? game_colour : found) << "the colour of the text to come";
  const std::vector<WORD> attributes = console.attributes();
  ASSERT_GT(attributes.size(), blanked) << "the buffer is smaller than the test asked for";
  for (std::size_t cell = 0; cell < attributes.size(); ++cell) {
    ASSERT_EQ(attributes[cell], cell < coloured ? game_colour : found) << "cell " << cell;
  }
  const std::string characters = console.characters();
  EXPECT_EQ(characters, std::string(blanked, ' ') + std::string(attributes.size() - blanked, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    NoColor, ColourConsole,
    testing::Values(ColourCase{"no_color_unset", "", true}, ColourCase{"no_color_set", "1", false}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.label); });

// A key event as the console reports a key press: down, with its character
// and how many times it repeated while held.
INPUT_RECORD key_press(wchar_t character, WORD repeat_count) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = TRUE;
  record.Event.KeyEvent.wRepeatCount = repeat_count;
  record.Event.KeyEvent.wVirtualKeyCode = static_cast<WORD>(character);
  record.Event.KeyEvent.uChar.UnicodeChar = character;
  return record;
}

// A key held down comes as one event with a repeat count: it is that many
// keys, read one by one, and the next event's key comes after them. Key
// presses to spare follow, each an event of its own, so a read too many
// finds one rather than waiting, and what is left of them is flushed away,
// not held over for the next test. Run in a console (console_run.sh);
// skipped where the input is a pipe.
TEST(ConsoleInput, AHeldKeyIsAsManyKeysAsItsRepeatCount) {
  if (input_is_piped()) GTEST_SKIP() << "no console to type into";
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  const INPUT_RECORD typed[] = {key_press(L'7', 3), key_press(L'1', 1), key_press(L'x', 1), key_press(L'y', 1),
                                key_press(L'z', 1)};
  DWORD written = 0;
  ASSERT_TRUE(WriteConsoleInputW(input, typed, 5, &written));
  ASSERT_EQ(written, 5u);
  std::string keys;
  for (int read = 0; read < 5; ++read) keys += static_cast<char>(platform::read_key());
  FlushConsoleInputBuffer(input);
  EXPECT_EQ(keys, "7771x");
}

// The console's input and output code pages set while it lives, and put
// back as they were.
class ConsoleCodePage {
 public:
  explicit ConsoleCodePage(UINT code_page) : saved_input_(GetConsoleCP()), saved_output_(GetConsoleOutputCP()) {
    SetConsoleCP(code_page);
    SetConsoleOutputCP(code_page);
  }
  ~ConsoleCodePage() {
    SetConsoleCP(saved_input_);
    SetConsoleOutputCP(saved_output_);
  }
  ConsoleCodePage(const ConsoleCodePage&) = delete;
  ConsoleCodePage& operator=(const ConsoleCodePage&) = delete;

 private:
  UINT saved_input_;
  UINT saved_output_;
};

// Characters typed into the console, one key event each.
void type_into_console(const std::wstring& typed) {
  std::vector<INPUT_RECORD> presses;
  for (const wchar_t character : typed) presses.push_back(key_press(character, 1));
  DWORD written = 0;
  WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), presses.data(), static_cast<DWORD>(presses.size()), &written);
  ASSERT_EQ(written, presses.size());
}

// A line as a player types it at a name prompt (Enter ends it), and what
// the game keeps of it as a name.
struct TypedName {
  std::wstring typed;
  std::string kept;
};

struct ConsoleLineCase {
  const char* label;
  UINT code_page;
  input::TextEncoding encoding;
  std::vector<TypedName> names;
};

void PrintTo(const ConsoleLineCase& line_case, std::ostream* out) { *out << line_case.label; }

class ConsoleLine : public testing::TestWithParam<ConsoleLineCase> {};

// Names typed in a real console, in its code page, as the game reads and
// judges them, each typed at its own prompt. Ctrl+Z and Enter end one line
// read, keeping what came before the Ctrl+Z, and the next name is read from
// the keyboard as ever. Run in a console (console_run.sh); skipped where
// the input is a pipe.
TEST_P(ConsoleLine, IsReadInTheConsolesCodePageAndCtrlZEndsOneLine) {
  if (input_is_piped()) GTEST_SKIP() << "no console to type into";
  const ConsoleLineCase& line_case = GetParam();
  const ConsoleCodePage code_page(line_case.code_page);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  EXPECT_EQ(platform::input_encoding(), line_case.encoding);
  for (const TypedName& name : line_case.names) {
    type_into_console(name.typed + L"\r");
    EXPECT_EQ(keep_name(platform::read_line(), platform::input_encoding()), name.kept);
  }
  FlushConsoleInputBuffer(input);
}

constexpr auto single_byte = input::TextEncoding::single_byte;
constexpr auto utf8 = input::TextEncoding::utf8;

INSTANTIATE_TEST_SUITE_P(
    Names, ConsoleLine,
    testing::Values(
        ConsoleLineCase{"accents_in_code_page_850", 850, single_byte, {{L"J\u00fcrgen Jos\u00e9", "J\x81rgen Jos\x82"}}},
        ConsoleLineCase{"beyond_ascii_in_utf8", 65001, utf8,
                        {{L"J\u00fcrgen \u6570", "J\xc3\xbcrgen \xe6\x95\xb0"}, {L"Bo", "Bo"}}},
        // 19 characters of 24 bytes: cut as characters, not as bytes.
        ConsoleLineCase{"nineteen_characters_in_utf8", 65001, utf8,
                        {{L"J\u00fcrgen \u6570 \u00d6l\u00e7er \u00c5sa\u00df \u00d1u\u00f1ez",
                          "J\xc3\xbcrgen \xe6\x95\xb0 \xc3\x96l\xc3\xa7" "er \xc3\x85sa\xc3\x9f"}}},
        ConsoleLineCase{"ctrl_z_at_the_prompt", 437, single_byte, {{L"\x1a", ""}, {L"Bo", "Bo"}}},
        ConsoleLineCase{"ctrl_z_after_a_name", 437, single_byte, {{L"Ann\x1a", "Ann"}, {L"Bo", "Bo"}}},
        ConsoleLineCase{"ctrl_z_within_a_name", 437, single_byte, {{L"Ann\x1a" "Bel", "Ann"}, {L"Bo", "Bo"}}},
        ConsoleLineCase{"ctrl_z_at_the_prompt_in_utf8", 65001, utf8, {{L"\x1a", ""}, {L"\u6570", "\xe6\x95\xb0"}}}),
    [](const testing::TestParamInfo<ConsoleLineCase>& info) { return std::string(info.param.label); });

struct CodePageKeyCase {
  const char* label;
  UINT code_page;
  wchar_t typed;
  int code;          // what read_key gives
  const char* echo;  // what it writes back
};

void PrintTo(const CodePageKeyCase& key_case, std::ostream* out) { *out << key_case.label; }

class CodePageKey : public testing::TestWithParam<CodePageKeyCase> {};

// A key typed in a real console, in its code page: a character of one byte
// there is its code, one of more bytes (or none) is one key that no prompt
// takes, and only printable ASCII is echoed. Run in a console
// (console_run.sh); skipped where the input is a pipe.
TEST_P(CodePageKey, IsItsCodeInTheConsolesCodePage) {
  if (input_is_piped()) GTEST_SKIP() << "no console to type into";
  const CodePageKeyCase& key_case = GetParam();
  const ConsoleCodePage code_page(key_case.code_page);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  type_into_console(std::wstring{key_case.typed, L'x'});
  const ScriptedStreams streams("");
  EXPECT_EQ(platform::read_key(), key_case.code);
  EXPECT_EQ(platform::read_key(), 'x') << "the key after it is a key of its own";
  EXPECT_EQ(streams.transcript(), std::string(key_case.echo) + "x");
  FlushConsoleInputBuffer(input);
}

// Events that are no key (a mouse's, the focus's) are passed over. This
// mouse event's bytes, read as a key event, would be a press of A, so a
// reader that took it for one would answer 'A'. Run in a console.
TEST(ConsoleInput, EventsThatAreNoKeyArePassedOver) {
  if (input_is_piped()) GTEST_SKIP() << "no console to type into";
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  INPUT_RECORD events[2]{};
  events[0].EventType = MOUSE_EVENT;
  events[0].Event.MouseEvent.dwMousePosition = {1, 0};         // a key event's bKeyDown: TRUE
  events[0].Event.MouseEvent.dwButtonState = 0x00410001;        // its repeat count 1, virtual key A
  events[0].Event.MouseEvent.dwControlKeyState = 0x00410000;    // its character A
  events[1].EventType = FOCUS_EVENT;
  events[1].Event.FocusEvent.bSetFocus = TRUE;
  DWORD written = 0;
  WriteConsoleInputW(input, events, 2, &written);
  ASSERT_EQ(written, 2u);
  type_into_console(L"x");
  const ScriptedStreams streams("");
  EXPECT_EQ(platform::read_key(), 'x');
  FlushConsoleInputBuffer(input);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CodePageKey,
    testing::Values(CodePageKeyCase{"digit_in_utf8", 65001, L'7', '7', "7"},
                    CodePageKeyCase{"letter_beyond_ascii_in_utf8", 65001, L'\u00fc', input::escape_key, ""},
                    CodePageKeyCase{"cjk_in_utf8", 65001, L'\u6570', input::escape_key, ""},
                    CodePageKeyCase{"letter_in_code_page_850", 850, L'\u00fc', 0x81, ""},
                    CodePageKeyCase{"lacking_in_code_page_850", 850, L'\u6570', input::escape_key, ""}),
    [](const testing::TestParamInfo<CodePageKeyCase>& info) { return std::string(info.param.label); });

// The text of one row of the real console's screen buffer.
std::string console_row(SHORT row) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(output, &info);
  std::string text(static_cast<std::size_t>(info.dwSize.X), '\0');
  DWORD read = 0;
  ReadConsoleOutputCharacterA(output, text.data(), static_cast<DWORD>(text.size()), {0, row}, &read);
  text.resize(read);
  return text;
}

// Text the game wrote without ending its line is on the screen before the
// shell's PAUSE writes its words after it. Run in a console
// (console_run.sh); skipped where the input is a pipe.
TEST(ConsoleInput, APauseShowsTheGamesUnendedTextFirst) {
  if (input_is_piped()) GTEST_SKIP() << "no console to type into";
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  std::cout << std::endl;
  platform::write_text("Unended ");
  type_into_console(L"x");
  platform::pause_console();
  FlushConsoleInputBuffer(input);
  // The shell may or may not end the pause's line: its row is the cursor's
  // or the one above it.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info));
  std::string pause_row = console_row(info.dwCursorPosition.Y);
  if (pause_row.find("Press any key") == std::string::npos && info.dwCursorPosition.Y > 0) {
    pause_row = console_row(static_cast<SHORT>(info.dwCursorPosition.Y - 1));
  }
  EXPECT_EQ(pause_row.rfind("Unended Press any key", 0), 0u) << pause_row;
  std::cout << std::endl;
}

// Whether any row of the console holds `text`.
bool console_shows(const std::string& text) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info);
  for (SHORT row = 0; row < info.dwSize.Y; ++row) {
    if (console_row(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Text the game wrote without ending its line is on the screen before the
// console is cleared or coloured, and so gone with everything else, not
// written onto the fresh screen after it. Run in a console.
TEST(ConsoleInput, UnendedTextGoesBeforeAClearOrAColour) {
  if (input_is_piped()) GTEST_SKIP() << "no console to clear";
  const std::pair<const char*, void (*)()> wipes[] = {{"Unended before the clear", platform::clear_console},
                                                      {"Unended before the colour", platform::colour_console}};
  for (const auto& [text, wipe] : wipes) {
    platform::write_text(text);
    wipe();
    std::cout.flush();  // whatever the wipe left pending comes now, onto the wiped screen
    EXPECT_FALSE(console_shows(text)) << text;
  }
}

using EndOfInputDeathTest = testing::Test;

TEST_F(EndOfInputDeathTest, AKeyReadEndsTheProgramWithStatusOne) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  EXPECT_EXIT(
      {
        ScriptedStreams streams("");
        platform::read_key();
        std::fputs("read_key returned at end of input", stderr);
      },
      testing::ExitedWithCode(1), "^$");
}

TEST_F(EndOfInputDeathTest, APauseEndsTheProgramWithStatusOne) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  EXPECT_EXIT(
      {
        ScriptedStreams streams("");
        platform::pause_console();
        std::fputs("pause_console returned at end of input", stderr);
      },
      testing::ExitedWithCode(1), "^$");
}

TEST_F(EndOfInputDeathTest, AnEndedLineReadLeavesTheNextKeyAtTheEnd) {
  if (!input_is_piped()) GTEST_SKIP() << "standard input is a console";
  EXPECT_EXIT(
      {
        ScriptedStreams streams(nineteen + "tail without end of line");
        if (keep_name(platform::read_line(), input::TextEncoding::utf8) != nineteen) std::fputs("wrong name", stderr);
        platform::read_key();
        std::fputs("read_key returned at end of input", stderr);
      },
      testing::ExitedWithCode(1), "^$");
}

}  // namespace
