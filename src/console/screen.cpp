#include "console/screen.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"
#include "text/layout.hpp"
#include "text/translation.hpp"

#include <iterator>
#include <string>

namespace {

// The box as English shows it; the page's banner is read from this table
// (cmake/web_banner.cmake). The game's name is the same in every language,
// and the credit under it is centred in each.
constexpr const char* header_lines[] = {
    "********************************************************\n",
    "*                                                      *\n",
    "*                    TALLYQUIBBLE                      *\n",
    "*                                                      *\n",
    "*              a game by Mara and Teodor               *\n",
    "*                                                      *\n",
    "*                                                      *\n",
    "********************************************************\n\n",
};
constexpr std::size_t credit_line = 4;

void draw_credit() {
  const std::string credit = text::filled(text::translated("a game by {0} and {1}"), {"Mara", "Teodor"});
  out::line(text::on_screen(text::centred_box_line(credit)));
}

}  // namespace

void setup_console() { platform::colour_console(); }

// The platform flushes what was written before it clears or waits.
void clear_screen() { platform::clear_console(); }

void pause_screen() { platform::pause_console(text::say("Press any key to continue . . . ")); }

void draw_header() {
  clear_screen();
  for (std::size_t line = 0; line < std::size(header_lines); ++line) {
    if (line == credit_line) {
      draw_credit();
    } else {
      out::text(header_lines[line]);
    }
  }
}
