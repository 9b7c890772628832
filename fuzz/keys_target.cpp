// Fuzz target: where key presses end. The same bytes are read as a terminal
// sends them (the key rule) and as Windows console key events:
//
// - read whole, with key_length, every key takes at least one byte and never
//   more than are left, so the keys tile the input exactly, each byte in one
//   key, never more keys than bytes, none longer than the longest escape
//   sequence; a key of one byte is its own code, a longer one Escape;
// - they are the keys a reader written from other sources finds: UTF-8 as
//   the C library decodes it (utf8_reference.hpp), escape sequences by
//   their grammar;
// - read as bytes arrive, with read_rest_of_key asking for one byte at a
//   time, it never asks past the end, hands back at most the one byte that
//   did not fit, and finds the very same keys;
// - as console events (five bytes each: pressed, the virtual key, the
//   UTF-16 unit), every event gives the key a list of Windows' keys says.

#include "input/console_key.hpp"
#include "input/key_decoder.hpp"
#include "property.hpp"
#include "utf8_reference.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using input::EscapeStep;

// ------------------------------------------------------------------ the reference

bool is_printable(unsigned char byte) { return byte >= ' ' && byte <= '~'; }

// A key that begins with Escape, by the grammar of what terminals send:
//   ESC [ P... F   CSI: parameter and intermediate bytes (0x20 to 0x3F), then
//                  a final byte (0x40 to 0x7E); at most 29 of the first, so
//                  no key is longer than 32 bytes
//   ESC O x        SS3: one printable byte
//   ESC x          Alt and a printable key
//   ESC            alone, or before a byte none of these take
// A sequence cut short is the key as far as it got.
std::size_t escape_key_length(std::string_view bytes) {
  if (bytes.size() < 2) return bytes.size();
  const auto at = [&bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
  if (bytes[1] == '[') {
    std::size_t length = 2;
    while (length < bytes.size() && length < 2 + 29 && at(length) >= 0x20 && at(length) <= 0x3F) ++length;
    if (length < bytes.size() && at(length) >= 0x40 && at(length) <= 0x7E) ++length;
    return length;
  }
  if (bytes[1] == 'O') return bytes.size() > 2 && is_printable(at(2)) ? 3 : 2;
  return is_printable(at(1)) ? 2 : 1;
}

// Any other key: the longest run of bytes that is one UTF-8 character or
// the beginning of one, up to the first whole character; at least the one
// byte it begins with.
std::size_t character_key_length(std::string_view bytes) {
  std::size_t length = 1;
  while (length < bytes.size() && !utf8_reference::is_character(bytes.substr(0, length))) {
    const std::string_view longer = bytes.substr(0, length + 1);
    if (!utf8_reference::is_character(longer) && !utf8_reference::is_beginning(longer)) break;
    ++length;
  }
  return length;
}

std::vector<std::string> reference_keys(std::string_view bytes) {
  std::vector<std::string> keys;
  while (!bytes.empty()) {
    const std::size_t length = bytes.front() == '\x1B' ? escape_key_length(bytes) : character_key_length(bytes);
    keys.emplace_back(bytes.substr(0, length));
    bytes.remove_prefix(length);
  }
  return keys;
}

// ------------------------------------------------------------------ the key rule

std::vector<std::string> keys_read_whole(std::string_view bytes) {
  std::vector<std::string> keys;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t length = input::key_length(bytes.substr(start));
    require(length >= 1, "a key takes at least one byte");
    require(length <= bytes.size() - start, "a key never reaches past the input");
    require(length == 1 || length <= input::longest_escape_sequence, "no key is longer than the longest");
    const std::string_view key = bytes.substr(start, length);
    const int code = input::key_code(key);
    require(code == (length == 1 ? static_cast<unsigned char>(key.front()) : input::escape_key),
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
    std::string key = input::read_rest_of_key(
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

// ------------------------------------------------------------------ console events

constexpr std::size_t event_size = 5;

// The keys that type nothing and still count, by their names in Windows'
// list of virtual keys.
constexpr unsigned short keys_that_count[] = {
    0x0C,                                            // VK_CLEAR, the keypad's 5 without Num Lock
    0x13,                                            // VK_PAUSE
    0x1B,                                            // VK_ESCAPE
    0x21, 0x22, 0x23, 0x24,                          // VK_PRIOR, VK_NEXT, VK_END, VK_HOME
    0x25, 0x26, 0x27, 0x28,                          // VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN
    0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,        // VK_SELECT, VK_PRINT, VK_EXECUTE, VK_SNAPSHOT,
                                                     // VK_INSERT, VK_DELETE, VK_HELP
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77,  // VK_F1 to VK_F8
    0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,  // VK_F9 to VK_F16
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,  // VK_F17 to VK_F24
};

constexpr unsigned short alt_key = 0x12;  // VK_MENU

bool counts(unsigned short virtual_key) {
  for (const unsigned short listed : keys_that_count) {
    if (listed == virtual_key) return true;
  }
  return false;
}

// What an event is to a player: a press gives the character it typed, or
// if it typed none, the key if it is one that counts. Releases give nothing,
// but Alt's, which brings a character typed as its code on the keypad. The
// first half of a surrogate pair waits for the second.
input::ConsoleKey expected_key(const input::ConsoleKeyEvent& event) {
  const input::ConsoleKey nothing{input::ConsoleKeyKind::none, 0};
  const bool typed = event.character != 0;
  if (!event.key_down && !(event.virtual_key == alt_key && typed)) return nothing;
  if (typed) {
    const bool first_half = (event.character & 0xFC00) == 0xD800;
    return first_half ? nothing : input::ConsoleKey{input::ConsoleKeyKind::character, event.character};
  }
  return counts(event.virtual_key) ? input::ConsoleKey{input::ConsoleKeyKind::special, 0} : nothing;
}

input::ConsoleKeyEvent event_at(std::string_view bytes, std::size_t start) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[start + index])); };
  return {(byte(0) & 1U) != 0, static_cast<unsigned short>(byte(1) | byte(2) << 8U),
          static_cast<char16_t>(byte(3) | byte(4) << 8U)};
}

void check_console_events(std::string_view bytes) {
  const std::size_t events = bytes.size() / event_size;
  for (std::size_t index = 0; index < events; ++index) {
    const input::ConsoleKeyEvent event = event_at(bytes, index * event_size);
    const input::ConsoleKey key = input::console_key_of(event);
    require(key == expected_key(event), "a console event gives the key Windows' list of keys says");
    require(input::is_special_key(event.virtual_key) == counts(event.virtual_key),
            "the keys that count are the ones in Windows' list");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> whole = keys_read_whole(bytes);
  require(whole.size() <= size, "never more keys than bytes");
  require(whole == reference_keys(bytes), "the keys are where UTF-8 and the escape grammar end them");
  require(keys_read_byte_by_byte(bytes) == whole, "byte by byte finds the keys read whole");
  check_console_events(bytes);
  return 0;
}
