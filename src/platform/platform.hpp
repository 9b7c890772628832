#pragma once
// The one doorway from the game to the operating system. Game code calls
// these and nothing else of the OS; each platform defines them in a file of
// its own, and the tests link a scripted stand-in.
//
// Every call that waits (a key, a line, a pause, a sleep) or that hands the
// screen to someone else (colour, clear) first puts on the screen whatever
// the game wrote, so it is there before the wait begins.

#include "input/key_echo.hpp"
#include "input/text_encoding.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Makes the console ready for a game. The game calls it once, before it
// writes anything of the game or reads a key; the help and the version,
// which only write, do without it.
void start_console();

// Writes the game's text to the screen as it is. A text that ends a line is
// on the screen at once; any other is there by the next wait at the latest.
// Where the screen is std::cout (a terminal, the Windows console, the tests'
// scripted console) the text goes through it, else straight to the screen.
void write_text(std::string_view text);

// Writes a message that is not the screen's, a command line refused, where
// a program's errors go: standard error, or in the browser the console.
void write_error(std::string_view text);

// Colours the console bright yellow on blue for the rest of the run. The
// colour is deliberately left in place when the program ends. A console
// that cannot show colour, or a player who set NO_COLOR, gets none.
void colour_console();

// Blanks the screen and puts the cursor in the top-left corner.
void clear_console();

// Puts a press-any-key message on the screen (the game's own, `message`,
// already in the screen's character set; or on the Windows console the one
// the shell's PAUSE writes), waits for one key (not echoed) and ends the
// line. At end of input the program ends instead, as read_key says.
void pause_console(std::string_view message = input::pause_message);

// Reads one key without waiting for Enter and echoes it by key_echo.hpp's
// rule. Returns its code, 0 to 255, as key_decoder.hpp gives it (a key of
// more than one byte is one key, Escape's code). A key typed while the game
// was not reading one is kept for this read, and echoed by it alone. From a
// pipe or a file every byte is a key. At end of input the program ends with
// exit status 1 and writes nothing more: a game that can no longer be
// answered must not spin.
int read_key();

// Reads one line. On a screen read key by key (a terminal, the page) it is
// typed through line_editor.hpp, which echoes and edits it and ends it at
// Enter; the Windows console types it with its own echo and editing; from a
// pipe or a file it is the bytes up to a newline, which is consumed and not
// returned. A platform may keep only the head of a very long line, but
// always consumes the whole line. What of it makes a name is decided above
// the platform, the same everywhere. At end of input returns what was read,
// possibly "".
std::string read_line();

// The encoding of the bytes read_line gives, so that a name is judged in it.
// A name is written back as it was read, so it shows as typed.
input::TextEncoding input_encoding();

// Waits the given number of milliseconds.
void sleep_ms(int milliseconds);

// What the player's system says about the language they read, as it says
// it; the game picks its catalog from it (text/language.hpp). On Linux and
// macOS: LANGUAGE, and the first of LC_ALL, LC_MESSAGES and LANG that is
// set. On Windows: LANGUAGE when set, else the user's interface languages,
// most wanted first. On the page: the languages the page hands in.
struct LanguageWish {
  std::string language_list;  // "pt_BR:pt", "de-DE:en-US"; may be empty
  std::string locale;         // "de_DE.UTF-8", "C"; may be empty
};
LanguageWish language_wish();

// The bytes of the game's catalog for `language` (a name the game has a
// catalog of, "de", "pt_BR") as the system keeps it, for the game to read
// in place of the one built in: on Linux and macOS the file in the locale
// folder the build was configured with (LL/LC_MESSAGES/tallyquibble.mo
// there), when it is there and reads as a catalog. Nothing otherwise, and
// nothing on Windows and the page, which keep no catalogs for the game.
std::optional<std::vector<unsigned char>> installed_catalog(std::string_view language);

// A translated text, given in UTF-8, as the screen shows it. A pipe, a
// file and the page take UTF-8 as it is. A terminal in another character
// set (ISO 8859-1, KOI8-R) gets it in that set, each character the set
// lacks as iconv's transliteration gives it, never as broken bytes. The
// Windows console is made to take UTF-8 for the rest of the run, whatever
// its code page, and gets it as it is.
std::string screen_text(std::string_view utf8);

}  // namespace platform
