// The pool of the ten digits: refilling, listing what is left, and telling
// when the game is over.

#include "rules/pool.hpp"
#include "support/fake_platform.hpp"

#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Pools are built here by setting chosen entries of a zeroed NumberPool to 1, so print_available
// and all_used can be tested on any mix of digits without relying on reset_pool. The index is the
// digit itself, and the order of the list does not matter. Other tests start from reset_pool and
// take digits out with mark_used, as play does.
NumberPool pool_with(std::initializer_list<std::size_t> available) {
  NumberPool pool{};
  for (const std::size_t digit : available) pool[digit] = 1;
  return pool;
}

TEST(ResetPool, MakesEveryDigitAvailable) {
  NumberPool pool{};
  // One entry is already set, so the reset has to cope with both used and available digits.
  pool[4] = 1;
  reset_pool(pool);
  for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(is_available(pool, digit)) << "digit " << digit;
}

// The expected text keeps the space after the last digit, and an empty pool still gives a newline.
struct ListingCase {
  NumberPool pool;
  const char* listed;
};

std::ostream& operator<<(std::ostream& out, const ListingCase& c) {
  return out << '"' << c.listed << '"';
}

class PrintAvailable : public testing::TestWithParam<ListingCase> {};

TEST_P(PrintAvailable, ListsEachDigitWithOneSpaceThenEndsTheLine) {
  fake::Console console;
  print_available(GetParam().pool);
  EXPECT_EQ(console.transcript(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, PrintAvailable,
    testing::Values(ListingCase{pool_with({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "0 1 2 3 4 5 6 7 8 9 \n"},
                    ListingCase{pool_with({5}), "5 \n"}, ListingCase{pool_with({}), "\n"},
                    ListingCase{pool_with({9, 0, 3}), "0 3 9 \n"}),
    case_names::printed<ListingCase>);

// Each digit in turn is the only one left, so a check that skipped an index would fail.
TEST(AllUsed, FalseWhileAnySingleDigitIsLeft) {
  for (std::size_t left = 0; left <= 9; ++left) {
    EXPECT_FALSE(all_used(pool_with({left}))) << "only " << left << " left";
  }
  NumberPool fresh{};
  reset_pool(fresh);
  EXPECT_FALSE(all_used(fresh));
}

TEST(AllUsed, TrueOnceTheStartAndNineMovesUsedEveryDigit) {
  NumberPool pool{};
  reset_pool(pool);
  // Nine digits are marked out of order and 5 remains, so only the tenth mark may turn the answer.
  for (const int played : {7, 3, 0, 9, 1, 2, 8, 4, 6}) mark_used(pool, played);
  EXPECT_FALSE(all_used(pool));
  mark_used(pool, 5);
  EXPECT_TRUE(all_used(pool));
}

}  // namespace
