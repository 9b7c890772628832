#pragma once

// The how-to-play screen: a box of text on a cleared screen, then a pause.
void show_instructions();
