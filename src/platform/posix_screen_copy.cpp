// The screen as the game drew it, kept so that it can be drawn again after a
// stop and continue, when the shell has written over it. Kept only on a
// terminal that takes escapes (where a stop can be continued by our handler
// and the screen can be cleared).

#include "platform/console_text.hpp"
#include "platform/posix_parts.hpp"

#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

// The screen a redraw brings back: what was written since the last clear,
// or, when no clear comes for long, its last stretch.
constexpr std::size_t longest_screen_copy = 64 * 1024;

// Passes everything written to std::cout on to the terminal and keeps a copy
// of what was written since the last clear.
class ScreenCopy : public std::streambuf {
 public:
  explicit ScreenCopy(std::streambuf* terminal) : terminal_(terminal) {}

  void forget() { copy_.clear(); }

  void draw_again(bool coloured) {
    if (coloured) put_through(platform::game_colour);
    put_through(platform::home_and_erase);
    put_through(copy_);
    terminal_->pubsync();
  }

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    const char byte = traits_type::to_char_type(character);
    keep(&byte, 1);
    return terminal_->sputc(byte);
  }

  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    keep(bytes, count);
    return terminal_->sputn(bytes, count);
  }

  int sync() override { return terminal_->pubsync(); }

 private:
  void put_through(std::string_view bytes) {
    terminal_->sputn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A screen that is never cleared keeps its last lines, whole ones.
  void keep(const char* bytes, std::streamsize count) {
    copy_.append(bytes, static_cast<std::size_t>(count));
    if (copy_.size() <= longest_screen_copy) return;
    const std::size_t line_end = copy_.find('\n', copy_.size() - longest_screen_copy);
    copy_.erase(0, line_end == std::string::npos ? copy_.size() - longest_screen_copy : line_end + 1);
  }

  std::streambuf* terminal_;
  std::string copy_;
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

void forget_screen() {
  if (screen_copy != nullptr) screen_copy->forget();
}

void remember_colour() { coloured = true; }

void draw_again_if_continued() {
  if (!take_continued()) return;
  if (screen_copy != nullptr) screen_copy->draw_again(coloured);
}

}  // namespace posix
