#pragma once
// The loop around everything: the main menu, again and again, until Quit.

// Runs the menu until the player quits; returns 0, the exit code.
int run_main_loop();

// Shows the menu box and returns the player's choice: 1, 2 or 3.
int show_main_menu();
