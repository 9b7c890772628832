// One line through std::cout and nothing else: the floor of a C++ program's
// memory, for the game's to be measured against.

#include <iostream>

int main() {
  std::cout << "Thanks for playing!" << std::endl;
  return 0;
}
