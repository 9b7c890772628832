#pragma once
// What the game keeps of a typed name: the one rule every platform shares,
// applied to whatever line the platform read, in the encoding it read it in.

#include "input/kept_line.hpp"
#include "input/text_encoding.hpp"

#include <string>
#include <string_view>

using input::longest_name;

// The first 19 characters of a line that are not control characters, spaces
// and case as typed. A name is written back many times, so it carries
// nothing that could move the cursor or garble the screen: the C0 controls
// (0x00-0x1F, the carriage return of a CR LF line among them) and DEL (0x7F)
// are dropped wherever they stand, before the 19 are counted. A character
// is never cut in two. What a character is depends on the encoding:
//
// UTF-8: a well-formed character counts as one. The C1 controls
// (U+0080-U+009F) are dropped too, and so is any byte beyond ASCII that is
// not part of a whole character (a stray byte, a character cut short, an
// overlong form): it is no text in UTF-8, and a terminal not in UTF-8 mode
// could take it for a C1 control.
//
// A single-byte code page: every byte is a character; 0x80-0xFF are letters
// there (0x81 is ü in code pages 437 and 850), so they are kept.
//
// A double-byte code page (932, 936, 949, 950): a lead byte and the trail
// byte after it are one character. A lead byte without a trail byte is
// dropped, so that it cannot join whatever the game writes after the name.
std::string keep_name(std::string_view line, input::TextEncoding encoding);
