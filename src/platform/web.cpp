// The game's console in a web browser (and under Node, where the tests feed
// it a script): the same behaviour as the Linux terminal build, on top of a
// JavaScript terminal handed in as `Module.gameTerminal`, whose promise is
// the GameTerminal interface in web/tallyquibble.d.ts. Keys are cut from
// the typed bytes here, by the decoder every platform shares, so a key press
// counts on the page exactly as on a terminal.
//
// On a screen the bytes of one key press arrive together, so a byte that
// "follows at once" is one already queued. From a pipe every byte is a key
// and a line ends at a newline, as the Linux build reads a pipe.
//
// Every wait is a promise that the program awaits through Asyncify: while a
// key is awaited or a sleep runs, nothing of the game runs and the page stays
// live. The game's text goes to the terminal as it is written, so a prompt
// without a newline is on the screen before the key that answers it. No
// stream of the standard library is used: their locales would be most of
// the module the page downloads.
//
// So that the page keeps no copy of the game's own, the module answers how
// many cells a character takes (the table the line editor steps by), and
// hands over the banner on top of every screen as the game starts.

#include "console/screen.hpp"
#include "input/character_cells.hpp"
#include "input/kept_line.hpp"
#include "input/key_decoder.hpp"
#include "input/key_echo.hpp"
#include "input/key_input.hpp"
#include "input/line_editor.hpp"
#include "platform/game_waits.hpp"
#include "platform/platform.hpp"
#include "platform/screen_escapes.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The bodies below are JavaScript, run in the module's scope.
EM_JS(bool, terminal_takes_escapes, (), { return Module.gameTerminal.takesEscapes; });

EM_JS(void, terminal_write, (const char* bytes, int count), {
  Module.gameTerminal.write(HEAPU8.slice(bytes, bytes + count));
});

// kind: 0 a key, 1 a pause, 2 a line. `queued_only` asks only for a byte
// that is already there (-2 when none is); else it is waited for as long as
// it takes.
EM_ASYNC_JS(int, terminal_byte, (int kind, bool queued_only), {
  const kinds = ['key', 'pause', 'line'];
  return await Module.gameTerminal.byte(kinds[kind], queued_only ? 0 : undefined);
});

EM_JS(void, terminal_echo, (const char* bytes, int count, bool line_ended), {
  Module.gameTerminal.echo(HEAPU8.slice(bytes, bytes + count), line_ended !== 0);
});

EM_JS(void, page_banner, (const char* banner), {
  if (Module.gameBanner) Module.gameBanner(UTF8ToString(banner));
});

// Line by line to the console's errors, as a program's standard error
// shows there; the C library's own stream would cost the page a stdio.
EM_JS(void, console_errors, (const char* text, int count), {
  const lines = UTF8ToString(text, count).split('\n');
  if (lines[lines.length - 1].length === 0) lines.pop();
  for (const line of lines) console.error(line);
});

EM_ASYNC_JS(void, terminal_sleep, (int milliseconds), {
  await new Promise(resolve => setTimeout(resolve, milliseconds));
});

namespace {

bool takes_escapes() {
  static const bool takes = terminal_takes_escapes();
  return takes;
}

enum class Wait { key = 0, pause = 1, line = 2 };

// The terminal's bytes as key_input.hpp reads them. On a screen the bytes of
// one key press arrive together, so a byte that follows at once is one
// already queued, however long the follow-up time; a byte asked after and
// found is held here until it is read.
class TerminalInput {
 public:
  // What the game waits for, told to the page with each byte it asks.
  Wait wait = Wait::key;

  int read() {
    if (!queued_) return terminal_byte(static_cast<int>(wait), false);
    const unsigned char byte = *queued_;
    queued_.reset();
    return byte;
  }

  bool arrives_within(int) {
    if (queued_) return true;
    const int byte = terminal_byte(static_cast<int>(wait), true);
    if (byte >= 0) queued_ = static_cast<unsigned char>(byte);
    return queued_.has_value();
  }

 private:
  std::optional<unsigned char> queued_;
};

TerminalInput terminal_input;
input::KeyInput<TerminalInput> keys(terminal_input);

int await_key(Wait wait) {
  terminal_input.wait = wait;
  const int key = keys.key(takes_escapes());
  if (key < 0) std::exit(1);  // end of input: nothing more is written
  return key;
}

// A line from a pipe: the bytes up to a newline, the head of a long one.
std::string read_piped_line() {
  terminal_input.wait = Wait::line;
  return input::read_capped_line([] { return keys.byte(); });
}

void echo(std::string_view bytes, bool line_ended) {
  terminal_echo(bytes.data(), static_cast<int>(bytes.size()), line_ended);
}

// On a narrow screen a name may wrap: Backspace then steps back over the
// line's end only with reverse wraparound, which is on while a name is typed.
constexpr std::string_view reverse_wrap_on = "\x1b[?45h";
constexpr std::string_view reverse_wrap_off = "\x1b[?45l";

// A line on a screen, edited as on a terminal; the echo of its Enter puts
// reverse wraparound back.
std::string read_edited_line() {
  input::LineEditor editor(platform::input_encoding(), input::cells_of);
  echo(reverse_wrap_on, false);
  terminal_input.wait = Wait::line;
  return input::type_line(editor, keys, [](std::string_view shown, bool line_ended) {
    if (line_ended) {
      echo(std::string(reverse_wrap_off) + std::string(shown), true);
    } else if (!shown.empty()) {
      echo(shown, false);
    }
  });
}

// Where the game's text goes instead of the terminal while the banner is
// taken down.
std::string* taken_down = nullptr;

// The banner on top of every screen, for the page's narrator to leave out:
// what draw_header writes after its clear, taken down rather than shown.
std::string banner_as_drawn() {
  std::string drawn;
  taken_down = &drawn;
  draw_header();
  taken_down = nullptr;
  const std::string_view clear = takes_escapes() ? platform::home_and_erase : "\f";
  const std::size_t cleared = drawn.rfind(clear);
  return cleared == std::string::npos ? drawn : drawn.substr(cleared + clear.size());
}

}  // namespace

extern "C" {

// How many cells the page's console gives a character: the line editor's
// own table, so the two never disagree.
EMSCRIPTEN_KEEPALIVE int tallyquibble_cells_of(int code) { return input::cells_of(static_cast<char32_t>(code)); }

}  // extern "C"

namespace platform {

// The page hands the game its terminal before the module starts, and is
// handed the banner as the game starts, in the language the game has just
// taken up, so that its narrator leaves out the banner it draws.
void start_console() { page_banner(banner_as_drawn().c_str()); }

// Nothing is held back: each piece is on the terminal as it is written,
// unless the banner is being taken down for the page.
void write_text(std::string_view text) {
  if (taken_down) {
    taken_down->append(text);
    return;
  }
  terminal_write(text.data(), static_cast<int>(text.size()));
}

void write_error(std::string_view text) { console_errors(text.data(), static_cast<int>(text.size())); }

void colour_console() {
  if (takes_escapes()) write_text(game_colour);
}

void clear_console() { write_text(takes_escapes() ? home_and_erase : "\f"); }

void pause_console(std::string_view message) {
  input::pause_for_any_key([] { return await_key(Wait::pause); }, write_text, message);
}

// On a screen a key's echo is the player's text, told apart from the
// game's; a pipe has only the one stream.
int read_key() {
  return input::read_echoed_key([] { return await_key(Wait::key); },
                         [](std::string_view shown) {
                           if (takes_escapes()) {
                             echo(shown, false);
                           } else {
                             write_text(shown);
                           }
                         });
}

std::string read_line() { return takes_escapes() ? read_edited_line() : read_piped_line(); }

// The page and the pipe both hand over their text as UTF-8.
input::TextEncoding input_encoding() { return input::TextEncoding::utf8; }

void sleep_ms(int milliseconds) {
  terminal_sleep(fixed_wait_ms(milliseconds));
}

}  // namespace platform
