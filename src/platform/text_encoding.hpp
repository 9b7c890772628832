#pragma once
// How the bytes the platform reads encode their characters, and which
// encoding a Windows console code page is. Pure, so the code-page table is
// tested on every platform; the platform file says which one it reads.

namespace platform {

enum class TextEncoding {
  utf8,         // terminals, pipes and files; a console in code page 65001
  single_byte,  // a console code page of one byte a character (437, 850, 1252, ...)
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

}  // namespace platform
