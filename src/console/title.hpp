#pragma once
// The title animation: the game's name in large letters, drawn in three
// pieces one under another with fixed waits between them.

// The three pieces of the title picture. Every line ends in its own newline;
// together they fill 24 lines of the screen.
extern const char* const title_piece_one;
extern const char* const title_piece_two;
extern const char* const title_piece_three;

// Plays the animation; it ends on a cleared screen.
void play_splash();
