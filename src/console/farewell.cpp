#include "console/farewell.hpp"

#include "platform/platform.hpp"

#include <iostream>

void show_credits() {
  std::cout << "\tThis game was brought to you by Mara Lindqvist and Teodor Okafor.\n";
  platform::sleep_ms(1000);
  std::cout << "\tIt was made in March 2004 for Mr. Halloran's Computer Science 2 class. \n";
  platform::sleep_ms(1000);
  std::cout << "\tThanks for playing!\n" << std::endl;
  platform::sleep_ms(1000);
}
