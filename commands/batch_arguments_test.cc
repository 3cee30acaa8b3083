/*
 * Checks both ends of the accepted ranges and the spellings that the number and list readers must
 * refuse.
 */
#include "commands/batch_arguments.h"

#include <gtest/gtest.h>

namespace payroll {
namespace {

TEST(BatchArguments, WholeNumbersInTheirRange) {
  EXPECT_EQ(whole_number_argument("--slot", "25", 1, 25), 25);
  EXPECT_EQ(whole_number_argument("--year", "0", 0, 9999), 0);
  // 26 and 0 lie just outside 1..25; the last value overflows an int and must give the same
  // message.
  for (const char* bad : {"26", "0", "", "1a", " 3", "-1", "99999999999"}) {
    try {
      whole_number_argument("--slot", bad, 1, 25);
      ADD_FAILURE() << bad;
    } catch (const BadArguments& e) {
      EXPECT_EQ(e.message, std::string("--slot: \"") + bad + "\" is not a number from 1 to 25");
    }
  }
}

TEST(BatchArguments, PositionsInTheOrderGiven) {
  EXPECT_EQ(positions_argument("--positions", "3,1,7"), (std::vector<std::size_t>{3, 1, 7}));
  EXPECT_EQ(positions_argument("--positions", "12"), (std::vector<std::size_t>{12}));
  // Empty pieces are refused wherever they stand, first, middle or last, rather than skipped.
  for (const char* bad : {"", "3,", ",3", "3,,1", "0", "65536", "3;1"})
    EXPECT_THROW(positions_argument("--positions", bad), BadArguments) << bad;
}

}  // namespace
}  // namespace payroll
