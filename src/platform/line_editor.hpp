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
// The screens that edit a line read UTF-8 (the page, most terminals) or
// one byte a character (a terminal in a single-byte locale such as
// ISO 8859-1); any other encoding is read here as UTF-8.
//
// A line keeps at most longest_kept_line bytes: a character that would pass
// them is not taken, so what is shown is what is kept.
//
// The echo is plain: characters, Backspace to step left one cell, spaces to
// blank cells, and "\n" at the end of the line. No escape sequence, so it
// reads the same on any terminal and can be pinned byte for byte.

#include "platform/character_cells.hpp"
#include "platform/console_text.hpp"
#include "platform/key_decoder.hpp"
#include "platform/text_encoding.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class LineEditor {
 public:
  explicit LineEditor(TextEncoding encoding) : encoding_(encoding) {}

  // Takes one whole key and gives what to write back for it.
  std::string key(std::string_view key) {
    if (ended_ || key.empty()) return {};
    if (key.size() == 1) return single_byte_key(static_cast<unsigned char>(key.front()));
    if (static_cast<unsigned char>(key.front()) == escape_key) return escape_sequence(key);
    return characters(key);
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

  enum class Move { left, right, home, end, erase_forward, none };

  static constexpr unsigned char erase = 0x7F;
  static constexpr unsigned char backspace = 0x08;
  static constexpr unsigned char erase_line = 0x15;  // Ctrl-U

  static std::string steps_back(int cells) { return std::string(static_cast<std::size_t>(cells), '\b'); }
  static std::string blanks(int cells) { return std::string(static_cast<std::size_t>(cells), ' '); }

  std::string single_byte_key(unsigned char byte) {
    if (byte == '\r' || byte == '\n') {
      ended_ = true;
      return "\n";
    }
    if (byte == erase || byte == backspace) {
      if (cursor_ == 0) return {};
      --cursor_;
      const std::string back = steps_back(characters_[cursor_].cells);
      return back + erase_at_cursor();
    }
    if (byte == erase_line) return erase_whole_line();
    const bool text = is_printable_ascii(byte) || (encoding_ == TextEncoding::single_byte && byte >= 0xA0);
    return text ? insert(std::string(1, static_cast<char>(byte)), 1) : std::string();
  }

  // The sequences terminals send for the keys that move and erase: CSI and
  // SS3 forms, and the VT220 ones with a number.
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
    std::string echo;
    switch (move_of(key)) {
      case Move::left:
        if (cursor_ > 0) echo = steps_back(characters_[--cursor_].cells);
        break;
      case Move::right:
        if (cursor_ < characters_.size()) echo = characters_[cursor_++].bytes;
        break;
      case Move::home:
        echo = steps_back(cells_between(0, cursor_));
        cursor_ = 0;
        break;
      case Move::end:
        echo = bytes_between(cursor_, characters_.size());
        cursor_ = characters_.size();
        break;
      case Move::erase_forward:
        if (cursor_ < characters_.size()) echo = erase_at_cursor();
        break;
      case Move::none:
        break;
    }
    return echo;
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
    const char32_t code = whole_utf8_character(key);
    if (code < 0xA0) return {};  // no character (0), or a C1 control
    const int cells = cells_of(code);
    if (cells > 0) return insert(std::string(key), cells);
    return join_previous(key);
  }

  // The code point of `key` when it is exactly one well-formed UTF-8
  // character of two bytes or more, else 0.
  static char32_t whole_utf8_character(std::string_view key) {
    if (key.size() < 2 || whole_utf8_length(key) != key.size()) return 0;
    char32_t code = static_cast<unsigned char>(key.front()) & (0x7F >> key.size());
    for (const char byte : key.substr(1)) code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    return code;
  }

  bool fits(std::size_t more) const { return size_ + more <= longest_kept_line; }

  std::string insert(std::string bytes, int cells) {
    if (!fits(bytes.size())) return {};
    size_ += bytes.size();
    std::string echo = bytes;
    characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_), Character{std::move(bytes), cells});
    ++cursor_;
    return echo + rewritten_rest();
  }

  // A combining mark takes no cell of its own: it is drawn on the character
  // before it, and goes where that character goes. Before any character
  // there is nothing for it to join.
  std::string join_previous(std::string_view mark) {
    if (cursor_ == 0 || !fits(mark.size())) return {};
    size_ += mark.size();
    characters_[cursor_ - 1].bytes += mark;
    return std::string(mark) + rewritten_rest();
  }

  // The characters after the cursor written again where they now stand, and
  // the cursor stepped back to its place.
  std::string rewritten_rest() const {
    return bytes_between(cursor_, characters_.size()) + steps_back(cells_between(cursor_, characters_.size()));
  }

  // Takes out the character at the cursor, the cursor already standing on
  // its first cell: the rest moves up over it and the cells it leaves at the
  // end are blanked.
  std::string erase_at_cursor() {
    const Character gone = characters_[cursor_];
    size_ -= gone.bytes.size();
    characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    return bytes_between(cursor_, characters_.size()) + blanks(gone.cells) +
           steps_back(cells_between(cursor_, characters_.size()) + gone.cells);
  }

  std::string erase_whole_line() {
    const int cells = cells_between(0, characters_.size());
    std::string echo = steps_back(cells_between(0, cursor_)) + blanks(cells) + steps_back(cells);
    characters_.clear();
    cursor_ = 0;
    size_ = 0;
    return echo;
  }

  int cells_between(std::size_t from, std::size_t to) const {
    int cells = 0;
    for (std::size_t at = from; at < to; ++at) cells += characters_[at].cells;
    return cells;
  }

  std::string bytes_between(std::size_t from, std::size_t to) const {
    std::string bytes;
    for (std::size_t at = from; at < to; ++at) bytes += characters_[at].bytes;
    return bytes;
  }

  TextEncoding encoding_;
  std::vector<Character> characters_;
  std::size_t cursor_ = 0;  // characters before it
  std::size_t size_ = 0;    // bytes in all
  bool ended_ = false;
};

}  // namespace platform
