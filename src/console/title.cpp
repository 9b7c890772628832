#include "console/title.hpp"

#include "console/screen.hpp"
#include "platform/platform.hpp"
#include "console/text_output.hpp"

// The title picture is drawn on a grid of four cells, 10, 13, 11 and 14
// characters wide, with a bar between neighbours; every line of the picture
// is padded to the full 51 characters, while the line of padding above it is
// 38 spaces. The outer pieces set block letters one to a cell, each a line
// lower (piece one) or higher (piece three) than its neighbour on the left,
// so the title dips and climbs around the outline letters between them. In
// the middle piece a letter stroke that lands on a bar replaces it.

// A line of padding above the picture, then T A L L.
const char* const title_piece_one =
    "                                      \n"
    " NNNNNNNN |             |           |              \n"
    "    NN    |    NNNN     |           |              \n"
    "    NN    |   NN  NN    |  NN       |              \n"
    "    NN    |  NN    NN   |  NN       |   NN         \n"
    "    NN    |  NNNNNNNN   |  NN       |   NN         \n"
    "          |  NN    NN   |  NN       |   NN         \n"
    "          |             |  NNNNNNN  |   NN         \n"
    "          |             |           |   NNNNNNN    \n";

// Y Q U I B in outline letters.
const char* const title_piece_two =
    "__     __ |    _____    |_    _     ___    ______  \n"
    "\\ \\   / / |   / ___ \\   | |  | |   |_ _|  |  __  \\ \n"
    " \\ \\_/ /  |  | |   | |  | |  | |    | |   | |__/ / \n"
    "  \\   /   |  | |   | |  | |  | |    | |   |  __  \\ \n"
    "   | |    |  | |__\\| |  | |__| |   _| |_  | |__/  |\n"
    "   |_|    |   \\____\\_\\  \\______/   |___|  |______/ \n";

// B L E and the exclamation mark.
const char* const title_piece_three =
    "          |             |           |              \n"
    "          |             |           |      NN      \n"
    "          |             | NNNNNNNN  |      NN      \n"
    "          |   NN        | NN        |      NN      \n"
    " NNNNNNN  |   NN        | NNNNNN    |              \n"
    " NN    NN |   NN        | NN        |      NN      \n"
    " NNNNNNN  |   NN        | NNNNNNNN  |              \n"
    " NN    NN |   NNNNNNN   |           |              \n"
    " NNNNNNN  |             |           |              \n";

void play_splash() {
  out::line(" ");
  platform::sleep_ms(500);
  clear_screen();
  out::text(title_piece_one);
  platform::sleep_ms(1000);
  out::text(title_piece_two);
  platform::sleep_ms(1000);
  out::text(title_piece_three);
  platform::sleep_ms(900);
  clear_screen();
}
