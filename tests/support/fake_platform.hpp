#pragma once
// A scripted console for in-process tests.
//
// Input is a byte string: read_key takes one byte, and a pause one byte,
// through the real platforms' own rule for what they write and echo
// (key_echo.hpp); read_line takes the bytes up to a newline. Output
// is whatever the game writes to std::cout; a clear shows as "\f" and a
// pause as the press-any-key line, exactly as the real game writes them to a
// pipe, so in-process transcripts and piped ones read the same. Lines are
// in UTF-8 unless a test says otherwise. Clears, pauses, sleeps and the
// colour call are also recorded as events, each with the length the
// transcript had when it happened. The Monkey draws from rand(), as the
// test seeds it.
//
// When the script runs out, a responder (if one is set) is asked for more,
// given the transcript so far, as a player reads the screen before typing.
// When there is no more, the next key read or pause throws EndOfInput, where
// the real game would end with exit status 1.

#include "input/text_encoding.hpp"

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fake {

enum class EventKind { colour, clear, pause, sleep, key, line };

struct Event {
  EventKind kind;
  int milliseconds;            // sleeps only
  std::size_t transcript_size; // output length when the event happened
  bool operator==(const Event&) const = default;
};

struct EndOfInput {};

// Thrown by a write that would take the transcript past what any game
// writes many times over: a loop that writes and never reads fails its test
// at once instead of filling the machine's memory.
struct RunawayOutput {};
inline constexpr std::size_t longest_transcript = std::size_t{64} << 20;

// Passes writes on to the capture, counting them.
class CappedOutput : public std::streambuf {
 public:
  explicit CappedOutput(std::streambuf* capture) : capture_(capture) {}

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  void count(std::streamsize size);
  std::streambuf* capture_;
  std::size_t written_ = 0;
};

// Handed a view of the transcript as it stands, valid for the call only:
// copying a whole run's screen at every wait would cost more than the game.
using Responder = std::function<std::string(std::string_view transcript)>;

// Captures std::cout and scripts the input for as long as it lives.
class Console {
 public:
  explicit Console(std::string_view input = {}, Responder responder = {});
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Everything written so far.
  std::string transcript() const;
  // Bytes of input not yet read.
  std::size_t unread() const;
  const std::vector<Event>& events() const;
  // The sleeps, in order, in milliseconds.
  std::vector<int> sleeps() const;
  // How many events of a kind were recorded.
  std::size_t count(EventKind kind) const;
  // The encoding read_line says its lines are in; UTF-8 unless told.
  void read_lines_in(input::TextEncoding encoding);

 private:
  mutable std::ostringstream captured_;
  CappedOutput capped_{captured_.rdbuf()};
  std::streambuf* saved_;
  std::ios::iostate saved_exceptions_;
};

}  // namespace fake
