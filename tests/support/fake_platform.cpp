// The scripted console of fake_platform.hpp. A pause and a key read go
// through the same rule as the real platforms' (key_echo.hpp), with the
// script's next byte as the key.

#include "support/fake_platform.hpp"

#include "input/key_echo.hpp"
#include "platform/game_chance.hpp"
#include "platform/platform.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

struct Script {
  std::string input;
  std::size_t position = 0;
  std::vector<fake::Event> events;
  std::ostringstream* output = nullptr;
  fake::Responder responder;
  input::TextEncoding encoding = input::TextEncoding::utf8;
};

Script script;

std::size_t transcript_size() {
  std::cout.flush();
  return script.output ? static_cast<std::size_t>(script.output->tellp()) : 0;
}

void record(fake::EventKind kind, int milliseconds = 0) {
  script.events.push_back({kind, milliseconds, transcript_size()});
}

// Asks the responder only once the current input is used up; its reply replaces that input, and an
// empty reply means the end.
bool more_input() {
  if (script.position < script.input.size()) return true;
  if (!script.responder || !script.output) return false;
  script.input = script.responder(script.output->view());
  script.position = 0;
  return !script.input.empty();
}

int next_byte() {
  if (!more_input()) throw fake::EndOfInput{};
  // The cast keeps bytes of 128 and above positive: 0xff is read as 255, not -1.
  return static_cast<unsigned char>(script.input[script.position++]);
}

}  // namespace

namespace fake {

void CappedOutput::count(std::streamsize size) {
  written_ += static_cast<std::size_t>(size);
  // Counted before writing, so the text that crosses the limit is never captured.
  if (written_ > longest_transcript) throw RunawayOutput{};
}

CappedOutput::int_type CappedOutput::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  count(1);
  return capture_->sputc(traits_type::to_char_type(character));
}

std::streamsize CappedOutput::xsputn(const char* text, std::streamsize size) {
  count(size);
  return capture_->sputn(text, size);
}

int CappedOutput::sync() { return capture_->pubsync(); }

// A stream swallows what its buffer throws unless asked to pass it on.
Console::Console(std::string_view input, Responder responder)
    : saved_(std::cout.rdbuf(&capped_)), saved_exceptions_(std::cout.exceptions()) {
  std::cout.exceptions(std::ios::badbit);
  script = Script{std::string(input), 0, {}, &captured_, std::move(responder)};
}

Console::~Console() {
  std::cout.rdbuf(saved_);
  std::cout.clear();
  // Comes after clear(), because setting a mask that matches an error bit still set would throw.
  std::cout.exceptions(saved_exceptions_);
  script = Script{};
}

std::string Console::transcript() const { return captured_.str(); }

// Counts only the responder's latest reply, since each one replaces the input before it.
std::size_t Console::unread() const { return script.input.size() - script.position; }

const std::vector<Event>& Console::events() const { return script.events; }

std::vector<int> Console::sleeps() const {
  std::vector<int> waits;
  for (const Event& event : script.events) {
    if (event.kind == EventKind::sleep) waits.push_back(event.milliseconds);
  }
  return waits;
}

void Console::read_lines_in(input::TextEncoding encoding) { script.encoding = encoding; }

std::size_t Console::count(EventKind kind) const {
  return static_cast<std::size_t>(std::count_if(
      script.events.begin(), script.events.end(), [kind](const Event& event) { return event.kind == kind; }));
}

}  // namespace fake

namespace platform {

void colour_console() { record(fake::EventKind::colour); }

void clear_console() {
  // Recorded first, so the event's length is the form feed's own offset in the transcript.
  record(fake::EventKind::clear);
  std::cout << '\f';
}

// The scripted console is ready as each test sets it up.
void start_console() {}

void pause_console(std::string_view message) {
  record(fake::EventKind::pause);
  input::pause_for_any_key(next_byte, write_text, message);
}

// The tests pick their language themselves (text::use_language), from the
// catalogs built in; the scripted console shows UTF-8, as a pipe does.
LanguageWish language_wish() { return {}; }

std::optional<std::vector<unsigned char>> installed_catalog(std::string_view) { return std::nullopt; }

std::string screen_text(std::string_view utf8) { return std::string(utf8); }

int read_key() {
  record(fake::EventKind::key);
  return input::read_echoed_key(next_byte, write_text);
}

std::string read_line() {
  record(fake::EventKind::line);
  std::string line;
  // Running out of input ends the line without EndOfInput, unlike a key read; a line may also span
  // replies, "ab" then "c\n" giving "abc".
  while (more_input()) {
    const char byte = script.input[script.position++];
    if (byte == '\n') break;
    line.push_back(byte);
  }
  return line;
}

input::TextEncoding input_encoding() { return script.encoding; }

void sleep_ms(int milliseconds) { record(fake::EventKind::sleep, milliseconds); }

// The Monkey draws from rand() as each test seeds it (std::srand), so a
// test that drives the draws keeps doing so.
void seed_chance() {}
int chance() { return std::rand(); }

}  // namespace platform
