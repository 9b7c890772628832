#pragma once
// What the game keeps of a typed name: the one rule every platform shares,
// applied to whatever line the platform read.

#include <string>
#include <string_view>

// The longest name the game keeps, in characters.
inline constexpr std::size_t longest_name = 19;

// The first 19 characters of a line that are not control characters, spaces
// and case as typed. A name is written back many times, so it carries
// nothing that could move the cursor or garble the screen: the C0 controls
// (0x00-0x1F, the carriage return of a CR LF line among them), DEL (0x7F)
// and the C1 controls (U+0080-U+009F) are dropped wherever they stand,
// before the 19 are counted.
//
// A well-formed UTF-8 character counts as one and is never cut in two. Any
// other byte counts as one character of its own, except a stray byte in
// 0x80-0x9F: a terminal that is not in UTF-8 mode would take it for a C1
// control, so it is dropped too.
std::string keep_name(std::string_view line);
