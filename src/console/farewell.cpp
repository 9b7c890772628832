/*
 * Prints the closing lines one at a time, sleeping 1000 ms after each, so the call blocks for
 * about three seconds before Quit can return.
 */
#include "console/farewell.hpp"

#include "platform/platform.hpp"
#include "console/text_output.hpp"
#include "text/translation.hpp"

void show_credits() {
  out::line("\t", text::say("This game was brought to you by {0} and {1}.", "Mara Lindqvist", "Teodor Okafor"));
  platform::sleep_ms(1000);
  out::line("\t", text::say("It was made in March 2004 for {0}'s Computer Science 2 class. ", "Mr. Halloran"));
  platform::sleep_ms(1000);
  out::line("\t", text::say("Thanks for playing!"));
  out::line();
  platform::sleep_ms(1000);
}
