#include "app/main_loop.hpp"
#include "console/screen.hpp"
#include "console/title.hpp"

#include <cstdlib>
#include <ctime>

int main() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  setup_console();
  play_splash();
  return run_main_loop();
}
