#pragma once
// What one key event of the Windows console is to the game. The console
// reports every key press and release apart, with the key's virtual-key code
// and the character it typed (if any) side by side; the Windows platform
// file asks this pure decision about each event, so that it can be tested
// on every platform with a table.
//
// A press that types a character is a key of its own, whatever its code: a
// letter never stands for part of another key. A press of a key that types
// nothing but is a key to a player (an arrow, Home, a function key) is one
// special key. Everything else is no key: releases, Shift, Ctrl, Alt and
// the like alone, a dead key waiting for its letter, the first half of a
// character beyond U+FFFF (the second half stands for the whole).
//
// A key held down may come as one event with a repeat count: it is that
// many keys, never fewer than one, and the count says nothing about no key.

namespace input {

// The parts of a console key event the decision looks at.
struct ConsoleKeyEvent {
  bool key_down;
  unsigned short virtual_key;
  char16_t character;  // the UTF-16 unit it typed, 0 for none
};

enum class ConsoleKeyKind { none, special, character };

struct ConsoleKey {
  ConsoleKeyKind kind;
  char16_t character;  // for ConsoleKeyKind::character
  bool operator==(const ConsoleKey&) const = default;
};

// Windows' virtual-key codes of the keys that type nothing and still count
// as a key: Pause, Escape's neighbours in the navigation block, the arrows,
// Insert, Delete, the keypad's 5 without Num Lock, and F1 to F24.
namespace virtual_key {
inline constexpr unsigned short clear = 0x0C;
inline constexpr unsigned short menu = 0x12;  // Alt
inline constexpr unsigned short pause = 0x13;
inline constexpr unsigned short escape = 0x1B;
inline constexpr unsigned short page_up = 0x21;  // then Page Down, End, Home, the four arrows,
inline constexpr unsigned short help = 0x2F;     // Select, Print, Execute, Print Screen, Insert, Delete, Help
inline constexpr unsigned short f1 = 0x70;
inline constexpr unsigned short f24 = 0x87;
}  // namespace virtual_key

constexpr bool is_special_key(unsigned short code) {
  return code == virtual_key::clear || code == virtual_key::pause || code == virtual_key::escape ||
         (code >= virtual_key::page_up && code <= virtual_key::help) ||
         (code >= virtual_key::f1 && code <= virtual_key::f24);
}

constexpr bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

constexpr ConsoleKey console_key_of(const ConsoleKeyEvent& event) {
  constexpr ConsoleKey no_key{ConsoleKeyKind::none, 0};
  // A character typed as Alt and its code on the keypad arrives with the
  // release of Alt.
  const bool alt_code = !event.key_down && event.virtual_key == virtual_key::menu && event.character != 0;
  if (!event.key_down && !alt_code) return no_key;
  if (is_high_surrogate(event.character)) return no_key;
  if (event.character != 0) return {ConsoleKeyKind::character, event.character};
  if (is_special_key(event.virtual_key)) return {ConsoleKeyKind::special, 0};
  return no_key;
}

// How many times more the key of an event is handed out after the first,
// for an event that reported it held down `repeat_count` times.
constexpr int repeats_after_first(const ConsoleKey& key, unsigned short repeat_count) {
  if (key.kind == ConsoleKeyKind::none || repeat_count < 2) return 0;
  return repeat_count - 1;
}

}  // namespace input
