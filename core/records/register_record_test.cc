/*
 * Pins the byte layout of the register record for both item counts, then the behaviour built on
 * it: the written test, slot copies and refusals. Expected positions and encodings are written out
 * as literals, so a change to the layout formulas fails here instead of agreeing with itself. Test
 * amounts are values the 6-byte real holds exactly, which lets the round trips compare with plain
 * equality.
 */
#include "core/records/register_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/base/real6.h"

namespace payroll {
namespace {

TEST(RegisterRecordTest, SizesOfBothPrograms) {
  // 25 x (1 + 6 x 45) = 6775, and with 39 items 25 x (1 + 6 x 39) = 5875.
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
  // For 39 items, slot 2, item 38: the mark is at 235 and the amount at 235 + 1 + 228 = 464. The
  // 45-item case of slot 25, item 44 ends at byte 6774, the last of the record.
  const Case cases[] = {
      {45, 1, 0, 0, 1},       {45, 3, 14, 542, 627},  {45, 25, 44, 6504, 6769},
      {39, 1, 0, 0, 1},       {39, 2, 38, 235, 464},  {39, 25, 38, 5640, 5869},
  };
  const Real6Bytes twelve_and_a_half = {0x84, 0, 0, 0, 0, 0x48};
  for (const Case& c : cases) {
    RegisterRecord r(c.items);
    r.set_slot_mark(c.slot, 7);
    r.set_amount(c.slot, c.item, 12.5);
    // The whole record is compared, so a stray write outside the mark and the amount fails too.
    std::vector<std::uint8_t> want(RegisterRecord::record_size(c.items), 0);
    want[c.mark_at] = 7;
    std::copy(twelve_and_a_half.begin(), twelve_and_a_half.end(), want.begin() + static_cast<std::ptrdiff_t>(c.amount_at));
    EXPECT_TRUE(std::equal(want.begin(), want.end(), r.bytes().begin(), r.bytes().end()))
        << c.items << " items, slot " << c.slot << " item " << c.item;
    // The opposite direction: the amount is decoded from bytes that set_amount did not produce.
    EXPECT_EQ(RegisterRecord(c.items, want).amount(c.slot, c.item), 12.5);
  }
}

TEST(RegisterRecordTest, SlotWrittenByItsMarkAndSlot20Always) {
  RegisterRecord r;
  for (int slot = 1; slot <= 25; ++slot) EXPECT_EQ(r.is_slot_written(slot), slot == 20) << "slot " << slot;
  r.set_slot_mark(3, 1);
  // 255 is the largest mark a byte holds; the test is for nonzero, not for a particular value.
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
  // Runs from -3 to 44.5 in quarter steps, covering negative and positive amounts without
  // rounding.
  for (int i = 0; i < results.item_count(); ++i) results[i] = i * 1.25 - 3;
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(13, 1);
  r.set_slot_amounts(13, results);
  EXPECT_EQ(r.slot_amounts(13), results);
  EXPECT_EQ(r.slot_mark(13), 1);
  // The neighbours must still equal a fresh all-zero vector, which shows the write stayed inside
  // slot 13.
  EXPECT_EQ(r.slot_amounts(12), ResultsVector(kSubpayItemCount));
  EXPECT_EQ(r.slot_amounts(14), ResultsVector(kSubpayItemCount));
  EXPECT_THROW(r.set_slot_amounts(1, ResultsVector(kPermpayItemCount)), std::invalid_argument);
}

// A slot encoded alone holds what the same slot of a record holds, for both programs: the
// mark at 0, item i at 1 + 6i; and its bytes put into a record land in that slot only.
TEST(RegisterRecordTest, SlotEncodedAloneIsTheRecordsSlot) {
  for (int items : {kPermpayItemCount, kSubpayItemCount}) {
    ResultsVector results(items);
    // Starts at -200, reaches exactly 0 at item 16 and then turns positive, so sign and zero are
    // both encoded.
    for (int i = 0; i < items; ++i) results[i] = i * 12.5 - 200;  // exact in 39 bits
    const RegisterSlot slot(3, results);
    ASSERT_EQ(slot.bytes().size(), RegisterRecord::slot_size(items));
    EXPECT_EQ(slot.bytes()[0], 3);
    const Real6Bytes minus_200 = {0x88, 0, 0, 0, 0, 0xC8};  // -1.5625 x 2^7, item 0
    EXPECT_TRUE(std::equal(minus_200.begin(), minus_200.end(), slot.bytes().begin() + 1)) << items;
    RegisterRecord r(items);
    r.set_slot_bytes(7, slot.bytes());
    EXPECT_EQ(r.slot_mark(7), 3) << items;
    EXPECT_EQ(r.slot_amounts(7), results) << items;
    EXPECT_EQ(r.slot_amounts(6), ResultsVector(items)) << items;
    // The mark of slot 8 directly follows the last amount of slot 7, so a copy one byte too long
    // would show here.
    EXPECT_EQ(r.slot_mark(8), 0) << items;
    const auto again = r.slot_bytes(7);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), slot.bytes().begin(), slot.bytes().end()));
  }
  RegisterRecord r;
  // A 39-item slot has 235 bytes, while this default record expects 271.
  EXPECT_THROW(r.set_slot_bytes(1, RegisterSlot(1, ResultsVector(kSubpayItemCount)).bytes()),
               std::invalid_argument);
  // The default vector has 45 items, so the size fits and only the slot number can cause the
  // throw.
  EXPECT_THROW(r.set_slot_bytes(26, RegisterSlot(1, ResultsVector()).bytes()), std::out_of_range);
}

TEST(RegisterRecordTest, OutOfRangeSlotsItemsAndSizesAreRefused) {
  RegisterRecord r;
  EXPECT_THROW(r.slot_mark(0), std::out_of_range);
  EXPECT_THROW(r.set_slot_mark(26, 1), std::out_of_range);
  EXPECT_THROW(r.amount(1, 45), std::out_of_range);
  EXPECT_THROW(r.amount(1, -1), std::out_of_range);
  // A valid size for 39 items, yet refused when the caller says 45.
  const std::vector<std::uint8_t> subpay_bytes(5875, 0);
  EXPECT_THROW(RegisterRecord(kPermpayItemCount, subpay_bytes), std::invalid_argument);
}

}  // namespace
}  // namespace payroll
