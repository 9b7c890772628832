#pragma once
// What the parts of the Windows console give each other: the output
// (windows_output.cpp: std::cout for the console, colour, clear, sleep), the
// input (windows_input.cpp: keys, lines and the pause, from the console or a
// stream) and the language (windows_language.cpp). Only these files, and the
// Windows suite, include it.

// The console calls only, and no min and max macros to shadow the standard
// library's (the MinGW headers may have asked for that already).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace windows_console {

// Empties std::cout and C's stdout, which share the screen, so the console
// or a child process writes after everything the game wrote.
void flush_output();

// Whether standard input is the console's own (not a pipe or a file).
bool input_is_console();

}  // namespace windows_console
