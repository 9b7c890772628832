#include "console/title.hpp"

#include "console/screen.hpp"
#include "platform/platform.hpp"

#include <iostream>

// The picture: placeholder until the real art lands.
const char* const title_piece_one = "";
const char* const title_piece_two = "";
const char* const title_piece_three = "";

void play_splash() {
  std::cout << " " << std::endl;
  platform::sleep_ms(500);
  clear_screen();
  std::cout << title_piece_one;
  platform::sleep_ms(1000);
  std::cout << title_piece_two;
  platform::sleep_ms(1000);
  std::cout << title_piece_three;
  platform::sleep_ms(900);
  clear_screen();
}
