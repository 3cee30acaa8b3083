/*
 * Checks the rounding and limits of the days mark, then posts a subpay slot with such a mark and
 * follows it through the stored bytes, a read back, an added posting and a difference posting. The
 * posting works on a register file that keeps its single record in memory.
 */
#include "reports/register/days_mark.h"

#include <gtest/gtest.h>

#include <limits>

namespace payroll {
namespace {

// The pairs sit on either side of each limit: 15.49 and 15.5 for the rounding, 0.4 and 0.5 at the
// lower end, 254.5 and 256 at the upper.
TEST(DaysMark, DaysRoundHalfUpAndStayWithinOneTo255) {
  const struct {
    double days;
    int mark;
  } cases[] = {{30, 30},  {16, 16},   {15.5, 16}, {15.49, 15}, {0.5, 1},   {0.4, 1},
               {0, 1},    {-3, 1},    {254.5, 255}, {255, 255}, {256, 255}, {1e9, 255},
               {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& c : cases) EXPECT_EQ(days_mark(c.days), c.mark) << c.days;
}

// A register file of one subpay record in memory.
struct OneRecord : RegisterFile {
  // The record index is ignored, so whatever is written is what the next read returns.
  RegisterRecord record{kSubpayItemCount};
  RegisterRecord read(std::size_t) override { return record; }
  void write(std::size_t, const RegisterRecord& r) override { record = r; }
};

TEST(DaysMark, ASubpaySlotPostedWithItsDaysReadsThemBack) {
  OneRecord file;
  RegisterPosting posting(file, [] { return true; });
  ResultsVector month(kSubpayItemCount);
  month[subpay_item::basic_salary] = 400.00;
  month[subpay_item::second_instalment] = 150.00;  // the last of the 39 items
  ASSERT_TRUE(posting.post_replace(0, 9, month, false, days_mark(16)));
  EXPECT_EQ(file.record.bytes().size(), 5875u);
  // The 5875 bytes are 25 slots of 235, so slot 9 starts at 8 x 235 = 1880, with its mark as the
  // first byte.
  EXPECT_EQ(file.record.bytes()[8 * 235], 16);  // slot 9's mark byte
  const SlotContents slot = posting.load_slot(0, 9);
  EXPECT_EQ(slot_days(slot), 16);
  EXPECT_EQ(slot.amounts, month);
  // The add and difference postings run over all 39 items, item 38 included.
  posting.post_add(0, 9, month, false);
  EXPECT_EQ(file.record.amount(9, subpay_item::second_instalment), 300.00);
  // Adding raises the mark by one, from 16 to 17, so after post_add it no longer equals the days
  // paid.
  EXPECT_EQ(file.record.slot_mark(9), 17);
  // The returned 25 is the slot that received the difference, read back below.
  EXPECT_EQ(posting.post_difference(0, month, 10), 25);
  EXPECT_EQ(file.record.amount(25, subpay_item::second_instalment), 150.00);
  EXPECT_EQ(file.record.slot_mark(25), 9);
}

}  // namespace
}  // namespace payroll
