// Entry of a human move: the two raw keys, then the digit and operator
// checks with their messages.

#include "rules/move_entry.hpp"
#include "rules/pool.hpp"
#include "support/fake_platform.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Scripted keys go in through a fake::Console, and each test compares the whole transcript with
// the strings below, so a missing, extra or reordered message fails it. read_move is first run
// alone for the operator, digit and echo it yields, then check_digit and check_operator alone for
// their verdict and message. MoveAttempt chains the three, feeding what read_move stored into the
// checks. A console must exist before the call it observes, and a fresh one per case keeps
// transcripts apart.
const std::string prompt = "Please enter an operator, and then an available number: ";

const std::string invalid_number = "Invalid Number!\n";
const std::string already_chosen = "That number has already been chosen!\n";
const std::string zero_divisor = "You cannot multiply or divide by 0.\n";
const std::string not_an_operator = "That is not a valid operator\n";

// The digit is the second key's code minus 48, with no clamping to 0..9: '+' is 43 and gives -5,
// 'a' is 97 and gives 49. Codes above 127 count as unsigned, so \x80 gives 80 and not a negative
// number.
struct ReadCase {
  // A std::string can hold a null byte as a key, provided the row builds it with an explicit
  // length.
  std::string keys;
  char expected_operator;
  int expected_digit;
  std::string echoed;
};

// Prints codes instead of characters, so control keys stay readable; without the unsigned cast
// \xff could show as -1 instead of 255.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  out << "keys";
  for (const char key : c.keys) out << ' ' << static_cast<int>(static_cast<unsigned char>(key));
  return out;
}

class ReadMove : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadMove, TakesBothKeysRaw) {
  const ReadCase& c = GetParam();
  fake::Console console(c.keys);
  // No row expects '?' or 1234, so an output that read_move leaves unwritten fails the test.
  char last_operator = '?';
  int last_digit = 1234;
  read_move(last_operator, last_digit);

  EXPECT_EQ(last_operator, c.expected_operator);
  EXPECT_EQ(last_digit, c.expected_digit);
  EXPECT_EQ(console.transcript(), prompt + c.echoed + "\n");
  EXPECT_EQ(console.unread(), 0u);
  // An assertion rather than an expectation, because front() below needs at least one event.
  ASSERT_EQ(console.count(fake::EventKind::key), 2u);
  // The prompt is on the screen before the first key is awaited.
  EXPECT_EQ(console.events().front().transcript_size, prompt.size());
}

// Non-printable keys are not echoed by the console stand-in; the raw codes
// still come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadMove,
    testing::Values(ReadCase{"*3", '*', 3, "*3"}, ReadCase{"+0", '+', 0, "+0"},
                    ReadCase{"/9", '/', 9, "/9"}, ReadCase{"3+", '3', -5, "3+"},
                    ReadCase{"xa", 'x', 49, "xa"}, ReadCase{"-\r", '-', -35, "-"},
                    ReadCase{"+\x80", '+', 128 - 48, "+"}, ReadCase{"+\xff", '+', 255 - 48, "+"},
                    ReadCase{std::string("\0", 1) + "/", '\0', -1, "/"},
                    ReadCase{"\xe0" "5", static_cast<char>(0xE0), 5, "5"}),
    case_names::printed<ReadCase>);

// Four keys are queued and two remain after the first call. The second call must resume at '+',
// overwrite both outputs and print the prompt again.
TEST(ReadMove, ConsumesOnlyTwoKeys) {
  fake::Console console("-7+2");
  char last_operator = 0;
  int last_digit = 0;
  read_move(last_operator, last_digit);
  EXPECT_EQ(console.unread(), 2u);
  read_move(last_operator, last_digit);
  EXPECT_EQ(last_operator, '+');
  EXPECT_EQ(last_digit, 2);
  EXPECT_EQ(console.transcript(), prompt + "-7\n" + prompt + "+2\n");
}

NumberPool full_pool() {
  NumberPool pool{};
  reset_pool(pool);
  return pool;
}

NumberPool pool_without(std::initializer_list<int> used) {
  NumberPool pool = full_pool();
  for (const int digit : used) mark_used(pool, digit);
  return pool;
}

TEST(CheckDigit, RefusesOutOfRangeWithoutLookingAtThePool) {
  const NumberPool pool = full_pool();
  // -1 and 10 sit just outside the range; -48, -35 and 207 are what a null key, Enter and \xff
  // become after subtracting 48.
  for (const int digit : {-1, -5, -35, -48, 10, 49, 207}) {
    fake::Console console;
    EXPECT_FALSE(check_digit(digit, pool)) << digit;
    EXPECT_EQ(console.transcript(), invalid_number) << digit;
  }
}

TEST(CheckDigit, RefusesUsedDigitAndAcceptsAvailableOnes) {
  // Taking out 0 and 9 tests both ends of the range as used digits, while 1 to 8 must still pass
  // without a message.
  const NumberPool pool = pool_without({0, 9});
  for (int digit = 0; digit <= 9; ++digit) {
    fake::Console console;
    const bool available = digit != 0 && digit != 9;
    EXPECT_EQ(check_digit(digit, pool), available) << digit;
    EXPECT_EQ(console.transcript(), available ? "" : already_chosen) << digit;
  }
}

TEST(CheckOperator, AcceptsTheFourOperatorsSilently) {
  for (const char accepted : {'+', '-', '*', '/'}) {
    // Starts at 1 because 0 has its own rule for '*' and '/'.
    for (int digit = 1; digit <= 9; ++digit) {
      fake::Console console;
      EXPECT_TRUE(check_operator(accepted, digit)) << accepted << digit;
      EXPECT_EQ(console.transcript(), "");
    }
  }
}

// An unknown operator with 0 is reported as not an operator, never as a zero divisor. The comma is
// worth a row because its code, 44, lies between '+' and '-', where a plain range check would let
// it through.
TEST(CheckOperator, ZeroRuleOnlyForMultiplyAndDivide) {
  struct {
    char move_operator;
    bool accepted;
    std::string message;
  } const table[] = {{'*', false, zero_divisor}, {'/', false, zero_divisor}, {'+', true, ""},
                     {'-', true, ""}, {'x', false, not_an_operator}, {',', false, not_an_operator}};
  for (const auto& row : table) {
    fake::Console console;
    EXPECT_EQ(check_operator(row.move_operator, 0), row.accepted) << row.move_operator;
    EXPECT_EQ(console.transcript(), row.message) << row.move_operator;
  }
}

TEST(CheckOperator, RefusesEveryOtherCharacter) {
  // The counter is an int because a char cannot hold 256, so the loop would not end. Digit 5 keeps
  // the zero rule out of the result.
  for (int code = 0; code < 256; ++code) {
    const char candidate = static_cast<char>(code);
    if (candidate == '+' || candidate == '-' || candidate == '*' || candidate == '/') continue;
    fake::Console console;
    EXPECT_FALSE(check_operator(candidate, 5)) << "code " << code;
    EXPECT_EQ(console.transcript(), not_an_operator) << "code " << code;
  }
}

// One attempt as the game makes it: read, judge the digit, and only then the
// operator. Each refused attempt leaves exactly one message.
struct AttemptCase {
  std::string keys;
  NumberPool pool;
  bool accepted;
  std::string message;
};

// Names each case by its keys and the digits already used, so no two cases
// share a name.
std::ostream& operator<<(std::ostream& out, const AttemptCase& c) {
  out << '"' << c.keys << "\" used:";
  for (int digit = 0; digit <= 9; ++digit) {
    if (!is_available(c.pool, digit)) out << digit;
  }
  return out;
}

class MoveAttempt : public testing::TestWithParam<AttemptCase> {};

TEST_P(MoveAttempt, WritesAtMostOneMessage) {
  const AttemptCase& c = GetParam();
  fake::Console console(c.keys);
  char last_operator = 0;
  int last_digit = 0;
  read_move(last_operator, last_digit);
  // The && keeps the operator check from running once the digit is refused. Thus "*0" with 0 used
  // reports only the chosen number, and "x4" with 4 used never mentions the operator.
  const bool accepted = check_digit(last_digit, c.pool) && check_operator(last_operator, last_digit);
  EXPECT_EQ(accepted, c.accepted);
  // Holds only for printable keys, whose echo equals the input; Enter therefore has a separate
  // test.
  EXPECT_EQ(console.transcript(), prompt + c.keys + "\n" + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoveAttempt,
    testing::Values(AttemptCase{"*0", full_pool(), false, zero_divisor},
                    AttemptCase{"/0", full_pool(), false, zero_divisor},
                    AttemptCase{"*0", pool_without({0}), false, already_chosen},
                    AttemptCase{"/0", pool_without({0}), false, already_chosen},
                    AttemptCase{"x0", full_pool(), false, not_an_operator},
                    AttemptCase{"x4", pool_without({4}), false, already_chosen},
                    AttemptCase{"3+", full_pool(), false, invalid_number},
                    AttemptCase{"xa", full_pool(), false, invalid_number},
                    AttemptCase{"+a", pool_without({1}), false, invalid_number},
                    AttemptCase{"+0", full_pool(), true, ""},
                    AttemptCase{"-0", full_pool(), true, ""},
                    AttemptCase{"*7", pool_without({0, 1}), true, ""},
                    AttemptCase{"/9", full_pool(), true, ""}),
    case_names::printed<AttemptCase>);

// Enter is code 13, so the digit becomes -35 and fails the range check. It is not echoed, which
// leaves just "*" before the line break.
TEST(MoveAttempt, EnterAsSecondKeyIsAnInvalidNumber) {
  fake::Console console("*\r");
  char last_operator = 0;
  int last_digit = 0;
  read_move(last_operator, last_digit);
  EXPECT_FALSE(check_digit(last_digit, full_pool()));
  EXPECT_EQ(console.transcript(), prompt + "*\n" + invalid_number);
}

}  // namespace
