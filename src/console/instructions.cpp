#include "console/instructions.hpp"

#include "console/screen.hpp"
#include "console/text_output.hpp"
#include "text/layout.hpp"
#include "text/translation.hpp"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view box_border = "********************************************************\n";
constexpr std::string_view empty_box_line = "*                                                      *\n";

// Each paragraph is one catalog entry whose lines are the box's lines, so
// a translator sets the lines of a language as they read best: each at
// most 54 cells, leading spaces to centre it, as many lines as the English
// paragraph has (the box fills the screen's 24 rows above the pause).
// The box closes every line at its right edge.
void show_paragraph(std::string_view lines) {
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    out::line(text::on_screen(text::box_line("*", lines.substr(0, end))));
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
}

}  // namespace

void show_instructions() {
  using text::translated;
  clear_screen();
  out::text(box_border);
  // TRANSLATORS: the instructions box, one entry a paragraph: keep each line
  // within 54 cells (a wide character takes two) and the number of lines.
  show_paragraph(translated("            This is how you play the game!!!"));
  out::text(empty_box_line);
  show_paragraph(translated("  The goal of this game is to manipulate the numbers\n"
                            "   from zero to nine to make the final number either\n"
                            "   even or odd, depending on which side you are on."));
  out::text(empty_box_line);
  show_paragraph(translated("    Player one starts off by choosing even or odd,\n"
                            "     and then choosing a number from zero to nine.\n"
                            "    Player two or the Computer, will then choose an\n"
                            "operator (+,-,*,/) and another number.  This goes back\n"
                            "     and forth until all the numbers are used up."));
  out::text(empty_box_line);
  show_paragraph(translated(" Then the final number is looked at and if it is even\n"
                            "or odd, depending on which side you are on, you either\n"
                            "                    win or lose."));
  out::text(empty_box_line);
  show_paragraph(translated("   If the number is a decimal number, then the tenth\n"
                            "column is looked at to determine if it is even or odd.\n"
                            "for example:  5 and 2.3 are both odd, while 6 and 7.4\n"
                            "               are both even numbers."));
  out::text(empty_box_line);
  show_paragraph(translated("                     Good Luck!"));
  out::text(box_border);
  pause_screen();
}
