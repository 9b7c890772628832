// The game's writer where the screen is std::cout: every piece arrives as
// its exact bytes, in order, and a line's end puts everything written so
// far on the screen, while text within a line may wait for the next one.

#include "console/text_output.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A screen behind std::cout: what has arrived, and what had arrived at each
// flush.
class RecordingScreen : public std::streambuf {
 public:
  // The buffer is swapped in here and the old one kept in saved_. That member is declared last, so
  // both records already exist when std::cout can first write to them.
  RecordingScreen() : saved_(std::cout.rdbuf(this)) {}
  // Without this, std::cout would keep pointing at a destroyed buffer, and its flush at program
  // exit would use it.
  ~RecordingScreen() override { std::cout.rdbuf(saved_); }
  RecordingScreen(const RecordingScreen&) = delete;
  RecordingScreen& operator=(const RecordingScreen&) = delete;

  // Never cleared, so each entry in at_each_flush holds all the output up to that flush.
  std::string arrived;
  std::vector<std::string> at_each_flush;

 protected:
  // No put area is ever set, so a character put singly lands here. An eof argument carries no
  // character, and not_eof turns it into a value that means success.
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
    arrived += traits_type::to_char_type(character);
    return character;
  }

  // A count smaller than the one asked for would make the stream set badbit.
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    arrived.append(bytes, static_cast<std::size_t>(count));
    return count;
  }

  // Reached when std::cout is flushed; 0 reports success.
  int sync() override {
    at_each_flush.push_back(arrived);
    return 0;
  }

 private:
  std::streambuf* saved_;
};

struct WriteCase {
  const char* name;
  // Held as a callable so that the output happens only once the test has its screen in place.
  std::function<void()> write;
  std::string shown;
};

void PrintTo(const WriteCase& write, std::ostream* out) { *out << write.name; }

class Pieces : public testing::TestWithParam<WriteCase> {};

TEST_P(Pieces, ArriveAsTheirExactBytes) {
  RecordingScreen screen;
  GetParam().write();
  EXPECT_EQ(screen.arrived, GetParam().shown);
}

// The NUL case passes length 3, as a plain literal would stop at "a".
INSTANTIATE_TEST_SUITE_P(
    Table, Pieces,
    testing::Values(
        WriteCase{"text_alone", [] { out::text("Pick again: "); }, "Pick again: "},
        WriteCase{"empty_line", [] { out::line(); }, "\n"},
        WriteCase{"mixed_pieces_in_order",
                  [] { out::line("\t", std::string("Ada"), " chooses: ", '*', 7); },
                  "\tAda chooses: *7\n"},
        WriteCase{"digit_then_space", [] { out::text(0, " ", 9, " "); }, "0 9 "},
        WriteCase{"negative_and_extreme_ints", [] { out::text(-12, ' ', INT_MIN, ' ', INT_MAX); },
                  "-12 -2147483648 2147483647"},
        WriteCase{"a_string_with_a_nul_byte_kept_whole", [] { out::text(std::string("a\0b", 3)); },
                  std::string("a\0b", 3)},
        WriteCase{"bytes_beyond_ascii_untouched", [] { out::line("J\xc3\xb6rg"); }, "J\xc3\xb6rg\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(LineEnd, FlushesEverythingWrittenBeforeIt) {
  RecordingScreen screen;
  out::text("The available choices are: ");
  out::text(1, " ", 2, " ");
  EXPECT_TRUE(screen.at_each_flush.empty());
  out::line();
  // One entry exactly: a second flush within line() would fail this too.
  EXPECT_EQ(screen.at_each_flush, (std::vector<std::string>{"The available choices are: 1 2 \n"}));
}

TEST(LineEnd, TextEndingInANewlineFlushesToo) {
  RecordingScreen screen;
  out::text("a whole line\n");
  out::text("a prompt: ");
  // The prompt has no newline, so it adds no second entry.
  EXPECT_EQ(screen.at_each_flush, (std::vector<std::string>{"a whole line\n"}));
}

}  // namespace
