// Fuzz target: where key presses end. The same bytes are read twice, as a
// terminal sends them (the key rule) and as Windows console key events:
//
// - read whole, with key_length, every key takes at least one byte and never
//   more than are left, so the keys tile the input exactly, each byte in one
//   key, never more keys than bytes, none longer than the longest escape
//   sequence; a key of one byte is its own code, a longer one Escape;
// - read as bytes arrive, with read_rest_of_key asking for one byte at a
//   time, it never asks past the end, hands back at most the one byte that
//   did not fit, and finds the very same keys;
// - as console events (five bytes each: pressed, the virtual key, the
//   UTF-16 unit), every event gives at most one key, a release or the first
//   half of a surrogate pair none, and a character key carries the typed unit.

#include "platform/console_key.hpp"
#include "platform/key_decoder.hpp"
#include "property.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::EscapeStep;

std::vector<std::string> keys_read_whole(std::string_view bytes) {
  std::vector<std::string> keys;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t length = platform::key_length(bytes.substr(start));
    require(length >= 1, "a key takes at least one byte");
    require(length <= bytes.size() - start, "a key never reaches past the input");
    require(length == 1 || length <= platform::longest_escape_sequence, "no key is longer than the longest");
    const std::string_view key = bytes.substr(start, length);
    const int code = platform::key_code(key);
    require(code == (length == 1 ? static_cast<unsigned char>(key.front()) : platform::escape_key),
            "a one-byte key is its own code, a longer one Escape");
    keys.emplace_back(key);
    start += length;
  }
  return keys;
}

// A reader that gets one byte at a time and counts how often each byte was
// handed out for good.
struct ByteByByte {
  std::string_view bytes;
  std::size_t position = 0;
  std::vector<int> times_taken;
  bool ended = false;

  int following() {
    require(!ended, "no byte is asked for after the end was reported");
    if (position == bytes.size()) {
      ended = true;
      return -1;
    }
    ++times_taken[position];
    return static_cast<unsigned char>(bytes[position++]);
  }

  void keep(int byte) {
    require(position > 0 && static_cast<unsigned char>(bytes[position - 1]) == byte,
            "the byte handed back is the last one read");
    --position;
    --times_taken[position];
  }
};

std::vector<std::string> keys_read_byte_by_byte(std::string_view bytes) {
  ByteByByte reader{bytes, 0, std::vector<int>(bytes.size(), 0)};
  std::vector<std::string> keys;
  while (reader.position < bytes.size()) {
    reader.ended = false;
    const std::size_t start = reader.position;
    ++reader.times_taken[reader.position];
    const auto first = static_cast<unsigned char>(bytes[reader.position++]);
    int handed_back = 0;
    std::string key = platform::read_rest_of_key(
        first, [&reader] { return reader.following(); },
        [&reader, &handed_back](int byte) {
          ++handed_back;
          reader.keep(byte);
        });
    require(handed_back <= 1, "at most one byte is handed back per key");
    require(key == bytes.substr(start, reader.position - start), "a key is the bytes it took, in order");
    keys.push_back(std::move(key));
  }
  for (int times : reader.times_taken) require(times == 1, "every byte is taken exactly once");
  return keys;
}

constexpr std::size_t event_size = 5;

platform::ConsoleKeyEvent event_at(std::string_view bytes, std::size_t start) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[start + index])); };
  return {(byte(0) & 1U) != 0, static_cast<unsigned short>(byte(1) | byte(2) << 8U),
          static_cast<char16_t>(byte(3) | byte(4) << 8U)};
}

void check_console_events(std::string_view bytes) {
  std::size_t keys = 0;
  const std::size_t events = bytes.size() / event_size;
  for (std::size_t index = 0; index < events; ++index) {
    const platform::ConsoleKeyEvent event = event_at(bytes, index * event_size);
    const platform::ConsoleKey key = platform::console_key_of(event);
    if (key.kind != platform::ConsoleKeyKind::none) ++keys;
    const bool alt_code = !event.key_down && event.virtual_key == platform::virtual_key::menu;
    if (!event.key_down && !alt_code) require(key.kind == platform::ConsoleKeyKind::none, "a release is no key");
    if (platform::is_high_surrogate(event.character)) {
      require(key.kind == platform::ConsoleKeyKind::none, "the first half of a surrogate pair is no key");
    }
    if (key.kind == platform::ConsoleKeyKind::character) {
      require(key.character == event.character && event.character != 0, "a character key carries its unit");
    }
    if (key.kind == platform::ConsoleKeyKind::special) {
      require(event.character == 0 && platform::is_special_key(event.virtual_key),
              "a special key types nothing and is one a player presses");
    }
    if (event.key_down && event.character != 0 && !platform::is_high_surrogate(event.character)) {
      require(key.kind == platform::ConsoleKeyKind::character, "a press that types a character is a key");
    }
  }
  require(keys <= events, "never more console keys than events");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> whole = keys_read_whole(bytes);
  require(whole.size() <= size, "never more keys than bytes");
  require(keys_read_byte_by_byte(bytes) == whole, "byte by byte finds the keys read whole");
  check_console_events(bytes);
  return 0;
}
