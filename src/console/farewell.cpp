#include "console/farewell.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"

void show_credits() {
  out::line("\tThis game was brought to you by Mara Lindqvist and Teodor Okafor.");
  platform::sleep_ms(1000);
  out::line("\tIt was made in March 2004 for Mr. Halloran's Computer Science 2 class. ");
  platform::sleep_ms(1000);
  out::line("\tThanks for playing!");
  out::line();
  platform::sleep_ms(1000);
}
