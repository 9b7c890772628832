#include "console/screen.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"
#include "text/layout.hpp"
#include "text/translation.hpp"

namespace {

// The game's name is the same in every language; the credit under it is
// centred in each.
constexpr const char* lines_above_credit[] = {
    "********************************************************\n",
    "*                                                      *\n",
    "*                    TALLYQUIBBLE                      *\n",
    "*                                                      *\n",
};
constexpr const char* lines_below_credit[] = {
    "*                                                      *\n",
    "*                                                      *\n",
    "********************************************************\n\n",
};

}  // namespace

void setup_console() { platform::colour_console(); }

// The platform flushes what was written before it clears or waits.
void clear_screen() { platform::clear_console(); }

void pause_screen() { platform::pause_console(text::say("Press any key to continue . . . ")); }

void draw_header() {
  clear_screen();
  for (const char* line : lines_above_credit) out::text(line);
  const std::string credit = text::filled(text::translated("a game by {0} and {1}"), {"Mara", "Teodor"});
  out::line(text::on_screen(text::centred_box_line(credit)));
  for (const char* line : lines_below_credit) out::text(line);
}
