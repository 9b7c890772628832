#include "app/main_loop.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"

#include <cstdlib>
#include <ctime>
#include <iostream>

int main() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  setup_console();
  play_splash();
  const int exit_code = run_main_loop();
  std::cout.flush();
  return exit_code;
}
