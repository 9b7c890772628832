#include "console/instructions.hpp"

#include "console/screen.hpp"
#include "console/text_output.hpp"

namespace {

constexpr const char* instruction_lines[] = {
    "********************************************************\n",
    "*            This is how you play the game!!!          *\n",
    "*                                                      *\n",
    "*  The goal of this game is to manipulate the numbers  *\n",
    "*   from zero to nine to make the final number either  *\n",
    "*   even or odd, depending on which side you are on.   *\n",
    "*                                                      *\n",
    "*    Player one starts off by choosing even or odd,    *\n",
    "*     and then choosing a number from zero to nine.    *\n",
    "*    Player two or the Computer, will then choose an   *\n",
    "*operator (+,-,*,/) and another number.  This goes back*\n",
    "*     and forth until all the numbers are used up.     *\n",
    "*                                                      *\n",
    "* Then the final number is looked at and if it is even *\n",
    "*or odd, depending on which side you are on, you either*\n",
    "*                    win or lose.                      *\n",
    "*                                                      *\n",
    "*   If the number is a decimal number, then the tenth  *\n",
    "*column is looked at to determine if it is even or odd.*\n",
    "*for example:  5 and 2.3 are both odd, while 6 and 7.4 *\n",
    "*               are both even numbers.                 *\n",
    "*                                                      *\n",
    "*                     Good Luck!                       *\n",
    "********************************************************\n",
};

}  // namespace

void show_instructions() {
  clear_screen();
  for (const char* line : instruction_lines) out::text(line);
  pause_screen();
}
