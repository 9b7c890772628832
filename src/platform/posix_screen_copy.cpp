// The screen as the game drew it, kept so that it can be drawn again after a
// stop and continue, when the shell has written over it, or after the
// window's size changed, when the terminal has cut or rewrapped it. Kept
// only on a terminal that takes escapes (where a stop can be continued by
// our handler and the screen can be cleared).
//
// In colour the game paints every cell itself: after each clear the whole
// screen is written with blanks, and a row that scrolls in at the bottom is
// blanked when the cursor comes to it, since a terminal without bce (GNU
// screen by default) erases in its own colours, not the game's.

#include "platform/screen_escapes.hpp"
#include "input/escape_sequence.hpp"
#include "input/key_decoder.hpp"
#include "platform/posix_parts.hpp"

#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// The screen a redraw brings back: what was written since the last clear,
// or, when no clear comes for long, its last stretch.
constexpr std::size_t longest_screen_copy = 64 * 1024;

// The cells the cursor stands after, having written `line` from a row's
// start: printable ASCII one each, a UTF-8 character as the terminal draws
// it. A prompt holds no control and no escape sequence; one would count as
// nothing.
int cells_written(std::string_view line) {
  int column = 0;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t length = input::key_length(line.substr(at));
    if (input::is_printable_ascii(static_cast<unsigned char>(line[at]))) ++column;
    const char32_t code = input::whole_utf8_code(line.substr(at, length));
    if (code != 0) column += posix::terminal_cells(code);
    at += length;
  }
  return column;
}

// Passes everything written to std::cout on to the terminal and keeps a copy
// of what was written since the last clear.
class ScreenCopy : public std::streambuf {
 public:
  explicit ScreenCopy(std::streambuf* terminal) : terminal_(terminal) {}

  void cleared(bool paint) {
    copy_.clear();
    typed_line_start_ = std::string::npos;
    start_screen(paint);
  }

  void begin_typed_line() { typed_line_start_ = copy_.size(); }
  void end_typed_line() { typed_line_start_ = std::string::npos; }
  bool typing_a_line() const { return typed_line_start_ != std::string::npos; }

  input::LineLayout typed_line_layout() const {
    const std::string_view before(copy_.data(), typing_a_line() ? typed_line_start_ : copy_.size());
    const std::size_t line_start = before.rfind('\n');
    const int cells = cells_written(before.substr(line_start == std::string_view::npos ? 0 : line_start + 1));
    const int width = size_.columns;
    const int column = cells > 0 && cells % width == 0 ? width : cells % width;
    return {column, width};
  }

  // The screen again, up to the start of a line being typed: the line's
  // editor draws the rest, as it now wraps.
  void draw_again(bool coloured) {
    if (typing_a_line()) copy_.resize(typed_line_start_);
    if (coloured) put_through(platform::game_colour);
    put_through(platform::home_and_erase);
    start_screen(coloured);
    emit(copy_);
    terminal_->pubsync();
  }

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    keep(std::string_view(&byte, 1));
    emit(std::string_view(&byte, 1));
    return character;
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    const std::string_view written(bytes, static_cast<std::size_t>(count));
    keep(written);
    emit(written);
    return count;
  }

  int sync() override { return terminal_->pubsync(); }

 private:
  void put_through(std::string_view bytes) {
    terminal_->sputn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A blank screen at the terminal's size now, painted in colour.
  void start_screen(bool paint) {
    painting_ = paint;
    size_ = posix::screen_size();
    row_ = 0;
    if (paint) paint_screen();
  }

  void paint_screen() {
    const std::string row(static_cast<std::size_t>(size_.columns), ' ');
    for (int painted = 0; painted < size_.rows; ++painted) put_through(row);
    put_through("\x1b[H");
  }

  // Onward to the terminal; in colour a line end on the bottom row scrolls
  // a row in, which is painted at once.
  void emit(std::string_view bytes) {
    if (!painting_) return put_through(bytes);
    for (std::size_t line_end = bytes.find('\n'); line_end != std::string_view::npos; line_end = bytes.find('\n')) {
      put_through(bytes.substr(0, line_end + 1));
      bytes.remove_prefix(line_end + 1);
      if (row_ < size_.rows - 1) {
        ++row_;
      } else {
        put_through(std::string(static_cast<std::size_t>(size_.columns), ' ') + "\r");
      }
    }
    put_through(bytes);
  }

  // A screen that is never cleared keeps its last lines, whole ones.
  void keep(std::string_view bytes) {
    copy_.append(bytes);
    if (copy_.size() <= longest_screen_copy) return;
    const std::size_t line_end = copy_.find('\n', copy_.size() - longest_screen_copy);
    const std::size_t cut = line_end == std::string::npos ? copy_.size() - longest_screen_copy : line_end + 1;
    copy_.erase(0, cut);
    if (typing_a_line()) typed_line_start_ = typed_line_start_ > cut ? typed_line_start_ - cut : 0;
  }

  std::streambuf* terminal_;
  std::string copy_;
  std::size_t typed_line_start_ = std::string::npos;  // where in the copy a typed line begins
  bool painting_ = false;
  posix::ScreenSize size_{24, 80};
  int row_ = 0;  // the cursor's row since the clear, as line ends count it
};

// Never freed, so std::cout may use it until the very end.
ScreenCopy* screen_copy = nullptr;

bool coloured = false;

}  // namespace

namespace posix {

void start_screen_copy() {
  screen_copy = new ScreenCopy(std::cout.rdbuf());
  std::cout.rdbuf(screen_copy);
}

void screen_cleared() {
  if (screen_copy != nullptr) screen_copy->cleared(coloured);
}

void remember_colour() { coloured = true; }

void begin_typed_line() {
  if (screen_copy != nullptr) screen_copy->begin_typed_line();
}

void end_typed_line() {
  if (screen_copy != nullptr) screen_copy->end_typed_line();
}

input::LineLayout typed_line_layout() {
  return screen_copy != nullptr ? screen_copy->typed_line_layout() : input::LineLayout{};
}

bool draw_again_if_asked() {
  if (!take_redraw_asked() || screen_copy == nullptr) return false;
  screen_copy->draw_again(coloured);
  return true;
}

}  // namespace posix
