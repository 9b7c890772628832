#pragma once

// The farewell lines of Quit, each followed by a one-second wait.
void show_credits();
