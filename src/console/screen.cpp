#include "console/screen.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"

namespace {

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

}  // namespace

void setup_console() { platform::colour_console(); }

// The platform flushes what was written before it clears or waits.
void clear_screen() { platform::clear_console(); }

void pause_screen() { platform::pause_console(); }

void draw_header() {
  clear_screen();
  for (const char* line : header_lines) out::text(line);
}
