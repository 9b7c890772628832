#pragma once
// The game's colour and its clear as a terminal takes them, written alike
// by every platform that writes escapes (a terminal, the page); and whether
// the player wants colour at all, which every platform asks.

#include <cstdlib>

namespace platform {

inline constexpr const char* game_colour = "\x1b[93;44m";              // bright yellow on blue
inline constexpr const char* home_and_erase = "\x1b[H\x1b[2J\x1b[3J";  // and the scrollback

// A player who has set NO_COLOR to anything but the empty string asks every
// program for no colour at all (no-color.org); the game then adds none, on
// any console, and writes everything else as ever.
inline bool colour_is_wanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

}  // namespace platform
