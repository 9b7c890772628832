#pragma once
// How the bytes the platform reads encode their characters: which encoding
// a Windows console code page is, and which a POSIX locale's character set
// is. Pure, so both tables are tested on every platform; the platform file
// says which one it reads.

#include <string_view>

namespace input {

enum class TextEncoding {
  utf8,         // pipes and files; a UTF-8 terminal; a console in code page 65001
  single_byte,  // one byte a character: a console code page (437, 850, 1252, ...),
                // a terminal's ISO 8859 or KOI8 locale
  shift_jis,    // code page 932
  gbk,          // code page 936
  korean,       // code page 949 (Unified Hangul Code)
  big5,         // code page 950
};

constexpr TextEncoding encoding_of_code_page(unsigned code_page) {
  switch (code_page) {
    case 65001: return TextEncoding::utf8;
    case 932: return TextEncoding::shift_jis;
    case 936: return TextEncoding::gbk;
    case 949: return TextEncoding::korean;
    case 950: return TextEncoding::big5;
    default: return TextEncoding::single_byte;
  }
}

// A terminal's locale, by the name of its character set as
// nl_langinfo(CODESET) gives it (glibc, and ISO8859-n on macOS and the
// BSDs). The single-byte sets a terminal may still be set to keep their
// letters beyond ASCII, one byte a character. Every other set reads as
// UTF-8: UTF-8 itself; plain ASCII, since a terminal whose locale was never
// set sends UTF-8 all the same; and the multi-byte sets, which a name typed
// on a terminal is not edited in.
constexpr TextEncoding encoding_of_codeset(std::string_view codeset) {
  constexpr std::string_view single_byte_families[] = {"ISO-8859-", "ISO8859-", "KOI8-", "CP125"};
  constexpr std::string_view single_byte_sets[] = {"TIS-620", "GEORGIAN-PS", "ARMSCII-8", "PT154", "RK1048"};
  for (const std::string_view family : single_byte_families) {
    if (codeset.starts_with(family) && codeset.size() > family.size()) return TextEncoding::single_byte;
  }
  for (const std::string_view set : single_byte_sets) {
    if (codeset == set) return TextEncoding::single_byte;
  }
  return TextEncoding::utf8;
}

}  // namespace input
