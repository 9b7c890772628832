#pragma once
// Screens the game flow tests expect to see, as they reach a pipe: a clear
// is a form feed, a pause the press-any-key line with the key it took.

#include <string>

namespace screens {

inline const std::string header =
    "\f"
    "********************************************************\n"
    "*                                                      *\n"
    "*                    TALLYQUIBBLE                      *\n"
    "*                                                      *\n"
    "*              a game by Mara and Teodor               *\n"
    "*                                                      *\n"
    "*                                                      *\n"
    "********************************************************\n"
    "\n";

inline const std::string pause = "Press any key to continue . . . \n";

inline const std::string menu =
    "********************************************************\n"
    "* Welcome to Tallyquibble, by Mara and Teodor!         *\n"
    "*                                                      *\n"
    "* What would you like to do?                           *\n"
    "*\t(1) Find out how to play the game.             *\n"
    "*\t(2) Play the game.                             *\n"
    "*\t(3) Quit                                       *\n"
    "********************************************************\n";

}  // namespace screens
