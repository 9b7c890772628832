#pragma once
// Where the Monkey's draws come from. Like the waits (game_waits.hpp) the
// answer is linked with the program: the game's own draws are the C
// runtime's rand(), seeded by the clock as the game starts
// (game_chance.cpp); the copy of the game the tests play draws a fixed
// sequence that is the same on every platform (tests/support/test_chance.cpp),
// so a game against the Monkey has one transcript wherever it is played.
// Test programs that run the main loop over the scripted console draw from
// rand() as it is seeded by them (tests/support/fake_platform.cpp).

namespace platform {

void seed_chance();
int chance();  // the next draw: a non-negative value, as rand() gives

}  // namespace platform
