#include "core/records/register_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/base/real6.h"

namespace payroll {
namespace {

TEST(RegisterRecordTest, SizesOfBothPrograms) {
  EXPECT_EQ(RegisterRecord::record_size(kPermpayItemCount), 6775u);
  EXPECT_EQ(RegisterRecord::record_size(kSubpayItemCount), 5875u);
  EXPECT_EQ(RegisterRecord(kPermpayItemCount).bytes().size(), 6775u);
  EXPECT_EQ(RegisterRecord(kSubpayItemCount).bytes().size(), 5875u);
  EXPECT_EQ(empty_register(kPermpayItemCount, 3), std::vector<std::uint8_t>(3 * 6775, 0));
  EXPECT_TRUE(empty_register(kSubpayItemCount, 0).empty());
}

// Mark and amounts land where the layout puts them: slot s at (s - 1) x slot size, item i
// at 1 + 6i inside the slot.
TEST(RegisterRecordTest, SlotMarksAndAmountsAtTheirOffsets) {
  struct Case {
    int items, slot, item;
    std::size_t mark_at, amount_at;
  };
  const Case cases[] = {
      {45, 1, 0, 0, 1},       {45, 3, 14, 542, 627},  {45, 25, 44, 6504, 6769},
      {39, 1, 0, 0, 1},       {39, 2, 38, 235, 464},  {39, 25, 38, 5640, 5869},
  };
  const Real6Bytes twelve_and_a_half = {0x84, 0, 0, 0, 0, 0x48};
  for (const Case& c : cases) {
    RegisterRecord r(c.items);
    r.set_slot_mark(c.slot, 7);
    r.set_amount(c.slot, c.item, 12.5);
    std::vector<std::uint8_t> want(RegisterRecord::record_size(c.items), 0);
    want[c.mark_at] = 7;
    std::copy(twelve_and_a_half.begin(), twelve_and_a_half.end(), want.begin() + static_cast<std::ptrdiff_t>(c.amount_at));
    EXPECT_TRUE(std::equal(want.begin(), want.end(), r.bytes().begin(), r.bytes().end()))
        << c.items << " items, slot " << c.slot << " item " << c.item;
    EXPECT_EQ(RegisterRecord(c.items, want).amount(c.slot, c.item), 12.5);
  }
}

TEST(RegisterRecordTest, SlotWrittenByItsMarkAndSlot20Always) {
  RegisterRecord r;
  for (int slot = 1; slot <= 25; ++slot) EXPECT_EQ(r.is_slot_written(slot), slot == 20) << "slot " << slot;
  r.set_slot_mark(3, 1);
  r.set_slot_mark(19, 255);
  r.set_slot_mark(25, 12);
  for (int slot : {3, 19, 20, 25}) EXPECT_TRUE(r.is_slot_written(slot)) << "slot " << slot;
  r.set_slot_mark(20, 0);
  EXPECT_TRUE(r.is_slot_written(20));
  // Amounts without a mark do not make a slot written.
  r.set_amount(4, 14, 100);
  EXPECT_FALSE(r.is_slot_written(4));
}

TEST(RegisterRecordTest, SlotAmountsRoundTripAndLeaveTheOtherSlotsAlone) {
  ResultsVector results(kSubpayItemCount);
  for (int i = 0; i < results.item_count(); ++i) results[i] = i * 1.25 - 3;
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(13, 1);
  r.set_slot_amounts(13, results);
  EXPECT_EQ(r.slot_amounts(13), results);
  EXPECT_EQ(r.slot_mark(13), 1);
  EXPECT_EQ(r.slot_amounts(12), ResultsVector(kSubpayItemCount));
  EXPECT_EQ(r.slot_amounts(14), ResultsVector(kSubpayItemCount));
  EXPECT_THROW(r.set_slot_amounts(1, ResultsVector(kPermpayItemCount)), std::invalid_argument);
}

TEST(RegisterRecordTest, OutOfRangeSlotsItemsAndSizesAreRefused) {
  RegisterRecord r;
  EXPECT_THROW(r.slot_mark(0), std::out_of_range);
  EXPECT_THROW(r.set_slot_mark(26, 1), std::out_of_range);
  EXPECT_THROW(r.amount(1, 45), std::out_of_range);
  EXPECT_THROW(r.amount(1, -1), std::out_of_range);
  const std::vector<std::uint8_t> subpay_bytes(5875, 0);
  EXPECT_THROW(RegisterRecord(kPermpayItemCount, subpay_bytes), std::invalid_argument);
}

}  // namespace
}  // namespace payroll
