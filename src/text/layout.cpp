/*
 * Measures UTF-8 text in screen cells and pads it to the box width; both box builders measure with
 * cells_of_line before they add spaces, so the padding follows cells and not bytes.
 */
#include "text/layout.hpp"

#include "input/character_cells.hpp"
#include "input/key_decoder.hpp"

#include <algorithm>

namespace text {

int cells_of_line(std::string_view utf8) {
  int cells = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = input::whole_utf8_length(utf8.substr(at));
    const std::string_view character = utf8.substr(at, length);
    if (character == "\t") {
      // From cell 10 a tab adds 8 - 10 % 8 = 6 and lands on 16; already on a stop, it adds a full
      // 8.
      cells += tab_stop - cells % tab_stop;
    } else {
      // A byte that is no whole character is drawn as one stand-in.
      cells += length == 1 ? 1 : input::cells_of(input::whole_utf8_code(character));
    }
    at += length;
  }
  return cells;
}

std::string box_line(std::string_view lead, std::string_view inner) {
  std::string line(lead);
  line += inner;
  // The lead is measured together with the text, because a tab's width depends on the cell it
  // starts from.
  const int room = box_width - 1 - cells_of_line(line);
  line.append(static_cast<std::size_t>(std::max(room, 0)), ' ');
  line += '*';
  return line;
}

std::string centred_box_line(std::string_view inner) {
  const int spaces = std::max(box_width - 2 - cells_of_line(inner), 0);
  std::string line = "*";
  line.append(static_cast<std::size_t>(spaces / 2), ' ');
  line += inner;
  line.append(static_cast<std::size_t>(spaces - spaces / 2), ' ');
  line += '*';
  return line;
}

}  // namespace text
