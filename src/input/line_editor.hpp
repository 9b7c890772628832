#pragma once
// A name typed on a screen the game reads key by key (a terminal in key
// mode, the page): the one line editor of every such screen, so a name is
// typed and mended the same way on each. It is fed whole keys, as
// key_decoder.hpp cuts them, and gives the text so far, what to write back
// for each key, and whether the line has ended. Pure: it writes nothing.
//
//   a character           inserted at the cursor: printable ASCII, a whole
//                         UTF-8 character (no C1 control), and in a
//                         single-byte encoding a byte from 0xA0 up. In
//                         UTF-8 a stray byte or a cut-off character is no
//                         text. A combining mark joins the character before
//                         it, and the two are one from then on.
//   Left, Right, Home, End
//                         move the cursor by whole characters
//   Backspace, Delete     erase one character before or at the cursor, with
//                         all its cells and marks
//   Ctrl-U                erases the line
//   Enter (CR or LF)      ends it
//   any other key         does nothing and shows nothing
//
// The line holds at most the longest_name characters a name keeps (a
// combining mark counts as one, as the name rule counts it): a further one
// is refused, so what is shown is what is kept.
//
// How many cells a character takes is the screen's own answer, handed in,
// so the cursor steps over exactly what the screen drew.
//
// The echo is plain while the line stays on its row: characters, Backspace
// to step left one cell, spaces to blank cells, and "\n" at the end. Given
// the screen's width, a line that wraps is followed across rows: a step back
// over a row's start, or from the wrap the terminal holds after the last
// column, is a carriage return and cursor moves (CSI A, B, C), and a wide
// character that does not fit a row's end leaves blanks there, as
// terminals draw it.

#include "input/kept_line.hpp"
#include "input/key_decoder.hpp"
#include "input/text_encoding.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace input {

// How many cells the screen gives a character: 0 for a mark drawn on the
// character before it, else 1 or 2.
using CellCount = int (*)(char32_t code);

// Where the line begins on the screen: the column the first character goes
// to (0-based; `width` itself when the row before is full and the terminal
// holds the wrap), and the screen's width, 0 for a screen that never wraps.
struct LineLayout {
  int start_column = 0;
  int width = 0;
};

class LineEditor {
 public:
  LineEditor(TextEncoding encoding, CellCount cells, LineLayout layout = {})
      : encoding_(encoding), cells_(cells), layout_(layout), at_{0, layout.start_column} {}

  // Takes one whole key and gives what to write back for it.
  std::string key(std::string_view key) {
    if (ended_ || key.empty()) return {};
    if (key.size() == 1) return single_byte_key(static_cast<unsigned char>(key.front()));
    if (static_cast<unsigned char>(key.front()) == escape_key) return escape_sequence(key);
    return characters(key);
  }

  // The whole line drawn afresh from where the screen now stands, on a
  // screen laid out anew (after a resize has wiped it).
  std::string draw_again(LineLayout layout) {
    layout_ = layout;
    at_ = {0, layout.start_column};
    std::string echo = write(0, characters_.size());
    return echo + move_to(spot_of(cursor_));
  }

  bool ended() const { return ended_; }

  std::string text() const {
    std::string text;
    for (const Character& character : characters_) text += character.bytes;
    return text;
  }

 private:
  // What the cursor steps over: a character with the marks that joined it.
  struct Character {
    std::string bytes;
    int cells;
  };

  // A place on the screen, in rows from the line's first and columns. The
  // column is the width itself just after a row's last cell is written,
  // where a terminal holds the cursor until the next character wraps it.
  struct Spot {
    int row;
    int column;
  };

  enum class Move { left, right, home, end, erase_forward, none };

  static constexpr unsigned char erase = 0x7F;
  static constexpr unsigned char backspace = 0x08;
  static constexpr unsigned char erase_line = 0x15;  // Ctrl-U

  std::string single_byte_key(unsigned char byte) {
    if (byte == '\r' || byte == '\n') {
      ended_ = true;
      // The next line must begin below the whole name, not inside it.
      return write(cursor_, characters_.size()) + "\n";
    }
    if (byte == erase || byte == backspace) {
      if (cursor_ == 0) return {};
      return erase_at(cursor_ - 1);
    }
    if (byte == erase_line) return erase_whole_line();
    const bool text = is_printable_ascii(byte) || (encoding_ == TextEncoding::single_byte && byte >= 0xA0);
    return text ? insert(std::string(1, static_cast<char>(byte)), 1) : std::string();
  }

  // The sequences terminals send for the keys that move and erase: CSI and
  // SS3 forms, the VT220 ones with a number, and st's CSI P for Delete.
  static Move move_of(std::string_view key) {
    if (key.size() == 3 && (key[1] == '[' || key[1] == 'O')) {
      switch (key[2]) {
        case 'D':
          return Move::left;
        case 'C':
          return Move::right;
        case 'H':
          return Move::home;
        case 'F':
          return Move::end;
        case 'P':
          return key[1] == '[' ? Move::erase_forward : Move::none;
        default:
          return Move::none;
      }
    }
    if (key == "\x1b[1~" || key == "\x1b[7~") return Move::home;
    if (key == "\x1b[4~" || key == "\x1b[8~") return Move::end;
    if (key == "\x1b[3~") return Move::erase_forward;
    return Move::none;
  }

  std::string escape_sequence(std::string_view key) {
    switch (move_of(key)) {
      case Move::left:
        if (cursor_ == 0) return {};
        --cursor_;
        return move_to(spot_of(cursor_));
      case Move::right:
        if (cursor_ == characters_.size()) return {};
        ++cursor_;
        return write(cursor_ - 1, cursor_);
      case Move::home:
        cursor_ = 0;
        return move_to(spot_of(0));
      case Move::end: {
        const std::size_t from = cursor_;
        cursor_ = characters_.size();
        return write(from, cursor_);
      }
      case Move::erase_forward:
        return cursor_ < characters_.size() ? erase_at(cursor_) : std::string();
      case Move::none:
        break;
    }
    return {};
  }

  // A key of more than one byte that is not an escape sequence: one UTF-8
  // character, or in a single-byte encoding as many characters as bytes.
  std::string characters(std::string_view key) {
    if (encoding_ == TextEncoding::single_byte) {
      for (const char byte : key) {
        if (static_cast<unsigned char>(byte) < 0xA0) return {};
      }
      std::string echo;
      for (const char byte : key) echo += insert(std::string(1, byte), 1);
      return echo;
    }
    const char32_t code = whole_utf8_code(key);
    if (code < 0xA0) return {};  // no character (0), or a C1 control
    const int cells = cells_(code);
    if (cells > 0) return insert(std::string(key), cells);
    return join_previous(key);
  }

  bool full() const { return kept_ >= longest_name; }

  std::string insert(std::string bytes, int cells) {
    if (full()) return {};
    const Spot old_end = end_spot();
    ++kept_;
    characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_), Character{std::move(bytes), cells});
    ++cursor_;
    return rewrite_from(cursor_ - 1, old_end);
  }

  // A combining mark takes no cell of its own: it is drawn on the character
  // before it, and goes where that character goes. Before any character
  // there is nothing for it to join.
  std::string join_previous(std::string_view mark) {
    if (cursor_ == 0 || full()) return {};
    ++kept_;
    characters_[cursor_ - 1].bytes += mark;
    return std::string(mark) + rewrite_from(cursor_, end_spot());
  }

  // Takes out the character at `index` and leaves the cursor where it stood:
  // the rest moves up over it and what the line no longer covers is blanked.
  std::string erase_at(std::size_t index) {
    const Spot old_end = end_spot();
    kept_ -= marks_and_character(characters_[index]);
    characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(index));
    cursor_ = index;
    std::string echo = move_to(spot_of(index));
    return echo + rewrite_from(index, old_end);
  }

  std::string erase_whole_line() {
    const Spot old_end = end_spot();
    const Spot start = spot_of(0);
    characters_.clear();
    cursor_ = 0;
    kept_ = 0;
    std::string echo = move_to(start);
    echo += blanks_up_to(old_end);
    return echo + move_to(start);
  }

  // How many of the characters a name counts one character of the line is.
  std::size_t marks_and_character(const Character& character) const {
    if (encoding_ == TextEncoding::single_byte) return character.bytes.size();
    std::size_t count = 0;
    for (const char byte : character.bytes) {
      if (!is_utf8_continuation(static_cast<unsigned char>(byte))) ++count;
    }
    return count;
  }

  // From the cursor's place on the screen, which is where character `from`
  // begins: the characters from there to the end written again, the cells
  // the line covered up to `old_end` and no longer does blanked, and the
  // cursor put back in its place.
  std::string rewrite_from(std::size_t from, Spot old_end) {
    std::string echo = write(from, characters_.size());
    echo += blanks_up_to(old_end);
    return echo + move_to(spot_of(cursor_));
  }

  // ---------------------------------------------------------------- the screen

  bool wraps() const { return layout_.width > 0; }

  // Where the cursor stands after `cells` more cells are written from `at`:
  // a character that does not fit what is left of the row goes to the next.
  Spot after(Spot at, int cells) const {
    if (wraps() && at.column + cells > layout_.width) return {at.row + 1, cells};
    return {at.row, at.column + cells};
  }

  // Where character `index` is drawn (the end of the line when it is the
  // last), found by laying the line out from its start.
  Spot spot_of(std::size_t index) const {
    Spot at{0, layout_.start_column};
    for (std::size_t i = 0; i < index; ++i) at = after(at, characters_[i].cells);
    if (index < characters_.size() && wraps() && at.column + characters_[index].cells > layout_.width) {
      return {at.row + 1, 0};
    }
    return at;
  }

  Spot end_spot() const { return spot_of(characters_.size()); }

  // Cells counted along the rows, for how many blanks reach from one place
  // to another.
  int cells_along(Spot at) const { return wraps() ? at.row * layout_.width + at.column : at.column; }

  // Characters `from` to `to` written where the cursor stands; the cells a
  // wide character cannot use at a row's end are blanked first, as they
  // may still show what stood there.
  std::string write(std::size_t from, std::size_t to) {
    std::string echo;
    for (std::size_t at = from; at < to; ++at) {
      const Character& character = characters_[at];
      if (wraps() && at_.column < layout_.width && at_.column + character.cells > layout_.width) {
        echo += blanks(layout_.width - at_.column);
      }
      echo += character.bytes;
      at_ = after(at_, character.cells);
    }
    return echo;
  }

  std::string blanks(int cells) {
    for (int cell = 0; cell < cells; ++cell) at_ = after(at_, 1);
    return std::string(static_cast<std::size_t>(cells), ' ');
  }

  std::string blanks_up_to(Spot end) {
    const int cells = cells_along(end) - cells_along(at_);
    return cells > 0 ? blanks(cells) : std::string();
  }

  // The cursor moved to `target`: back along its row by Backspaces, else
  // (another row, or the held wrap after a row's last cell) to the row's
  // start and from there.
  std::string move_to(Spot target) {
    if (target.row == at_.row && target.column == at_.column) return {};
    if (wraps() && target.column == layout_.width) target = {target.row + 1, 0};
    const bool along_the_row = target.row == at_.row && (!wraps() || at_.column < layout_.width);
    const Spot from = at_;
    at_ = target;
    if (along_the_row && target.column <= from.column) {
      return std::string(static_cast<std::size_t>(from.column - target.column), '\b');
    }
    std::string echo(1, '\r');
    append_csi(echo, from.row - target.row, 'A');
    append_csi(echo, target.row - from.row, 'B');
    append_csi(echo, target.column, 'C');
    return echo;
  }

  // CSI `count` `final_byte`, for a count above 0.
  static void append_csi(std::string& echo, int count, char final_byte) {
    if (count <= 0) return;
    echo.append("\x1b[").append(std::to_string(count)).push_back(final_byte);
  }

  TextEncoding encoding_;
  CellCount cells_;
  LineLayout layout_;
  Spot at_;  // where the screen's cursor stands
  std::vector<Character> characters_;
  std::size_t cursor_ = 0;  // characters before it
  std::size_t kept_ = 0;    // characters a name counts, marks too
  bool ended_ = false;
};

}  // namespace input
