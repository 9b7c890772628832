#pragma once
// The few operations every screen of the game rests on.


// Colours the console once, at program start; the colour stays for the run.
void setup_console();

// Flushes what was written and blanks the screen.
void clear_screen();

// Flushes what was written and waits for any key.
void pause_screen();

// Clears the screen and draws the game's header box, leaving the cursor at
// the start of the tenth line, under one empty line.
void draw_header();
