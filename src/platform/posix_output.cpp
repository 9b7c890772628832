// Standard output on Linux and macOS: std::cout writes through a buffer of
// its own straight to the descriptor, so that the error of a write that
// fails is known where it happens. Like the GNU programs, the game then puts
// the terminal back, writes one line to standard error and ends with status
// 1: a game whose screen cannot be written must not go on, nor end as if
// all were well.

#include "platform/posix_parts.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include <unistd.h>

namespace {

[[noreturn]] void fail_to_write(int error) {
  posix::restore_found_modes();
  const std::string message = std::string("tallyquibble: write error: ") + std::strerror(error) + "\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
  _exit(1);  // not exit(): that would flush the same failing stream again
}

class DescriptorOutput : public std::streambuf {
 public:
  DescriptorOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

 protected:
  int_type overflow(int_type character) override {
    write_buffered();
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
    return character;
  }

  int sync() override {
    write_buffered();
    return 0;
  }

 private:
  // A signal may cut a write short (no handler restarts it): the rest is
  // written on.
  void write_buffered() {
    const char* from = pbase();
    while (from < pptr()) {
      const ssize_t written = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(pptr() - from));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) fail_to_write(written < 0 ? errno : EIO);
      from += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
  }

  char buffer_[4096];
};

}  // namespace

namespace posix {

void start_output() {
  std::cout.flush();
  // Never freed: std::cout is flushed once more as the program ends, when
  // what is still buffered is written and its error, if any, reported.
  std::cout.rdbuf(new DescriptorOutput);
}

}  // namespace posix
