/*
 * Exercises the posting rules against a register held in memory. MemoryRegister keeps the default
 * write_slot_bytes(), so a posting travels through read, merge and write(), and the tests then
 * look at the stored records directly. The confirmation is a lambda that counts its calls or gives
 * a fixed answer, which shows when the question is put as well as what the answer does. Within a
 * test the steps build on each other's stored state, so their order matters.
 */
#include "reports/register/register_posting.h"

#include <gtest/gtest.h>

#include <vector>

namespace payroll {
namespace {

// A register file of a few records in memory, counting the writes.
struct MemoryRegister : RegisterFile {
  explicit MemoryRegister(std::size_t count) : records(count, RegisterRecord()) {}
  RegisterRecord read(std::size_t n) override { return records.at(n); }
  // Keeps the existence check of the base class without copying a record; at() throws
  // std::out_of_range for a missing one.
  void check_record(std::size_t n) override { records.at(n); }
  void write(std::size_t n, const RegisterRecord& r) override {
    records.at(n) = r;
    ++writes;
  }
  std::vector<RegisterRecord> records;
  int writes = 0;
};

// Sets items 0 and 14 to the same figure and item 1 to the rate, the item an overtime run
// replaces.
ResultsVector amounts(double basic, double rate = 0) {
  ResultsVector v;
  v[0] = basic;
  v[1] = rate;
  v[14] = basic;
  return v;
}

TEST(RegisterPosting, ReplaceAsksOnlyWhenAllowedAndTheSlotIsWritten) {
  MemoryRegister file(2);
  int questions = 0;
  bool answer = false;
  // Captured by reference, so changing `answer` further down changes the reply the same posting
  // object gets.
  RegisterPosting posting(file, [&] { ++questions; return answer; });

  EXPECT_TRUE(posting.post_replace(0, 3, amounts(100), true));  // empty slot: no question
  EXPECT_EQ(questions, 0);
  EXPECT_FALSE(posting.post_replace(0, 3, amounts(200), true));  // Ο keeps the old amounts
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(file.records[0].amount(3, 0), 100);
  EXPECT_TRUE(posting.post_replace(0, 3, amounts(300), false));  // not at list_order 1
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(file.records[0].amount(3, 0), 300);
  answer = true;
  EXPECT_TRUE(posting.post_replace(0, 3, amounts(400), true));
  EXPECT_EQ(file.records[0].amount(3, 0), 400);
  EXPECT_EQ(file.records[0].slot_mark(3), 1);
  EXPECT_EQ(file.records[1], RegisterRecord());  // the other employee untouched
  // Without the question the other slots stay as they were.
  file.records[0].set_slot_mark(5, 1);
  posting.post_replace(0, 3, amounts(500), false);
  EXPECT_EQ(file.records[0].slot_mark(5), 1);
  EXPECT_EQ(file.records[0].amount(3, 0), 500);
  // Two records means indexes 0 and 1, so check_record(2) throws before any write; the exception
  // type is that of the vector's at(), not a register file's IoError.
  EXPECT_THROW(posting.post_replace(2, 3, amounts(1), false), std::out_of_range);
}

TEST(RegisterPosting, SlotTwentyCountsAsWrittenEvenWhenEmpty) {
  MemoryRegister file(1);
  int questions = 0;
  RegisterPosting posting(file, [&] { ++questions; return false; });
  // Nothing was ever posted here, yet slot 20 of a fresh record reads as written, so the question
  // comes up and the refusal leaves the write count at 0.
  EXPECT_FALSE(posting.post_replace(0, 20, amounts(5), true));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(file.writes, 0);
}

TEST(RegisterPosting, OvertimeAddSumsHoursAndAmountButTakesTheLatestRate) {
  MemoryRegister file(1);
  RegisterPosting posting(file, [] { return true; });
  ResultsVector first, second;
  first[0] = 10, first[1] = 8.50, first[2] = 85.00;
  second[0] = 5, second[1] = 9.00, second[2] = 45.00;
  posting.post_add(0, 19, first, true);
  posting.post_add(0, 19, second, true);
  // Hours 10 + 5 and amounts 85 + 45 are summed, while the rate is that of the second posting; the
  // mark counts both.
  EXPECT_EQ(file.records[0].amount(19, 0), 15);
  EXPECT_EQ(file.records[0].amount(19, 1), 9.00);
  EXPECT_EQ(file.records[0].amount(19, 2), 130.00);
  EXPECT_EQ(file.records[0].slot_mark(19), 2);
  // Outside an overtime run item 1 is added like the others.
  posting.post_add(0, 18, first, false);
  posting.post_add(0, 18, second, false);
  EXPECT_EQ(file.records[0].amount(18, 1), 17.50);
}

TEST(RegisterPosting, AddMarkStopsAt255) {
  MemoryRegister file(1);
  file.records[0].set_slot_mark(18, 254);
  RegisterPosting posting(file, [] { return true; });
  // The first posting takes the mark from 254 to 255 and the second leaves it there, but both
  // amounts are still added: 1 + 1 = 2.
  posting.post_add(0, 18, amounts(1), false);
  posting.post_add(0, 18, amounts(1), false);
  EXPECT_EQ(file.records[0].slot_mark(18), 255);
  EXPECT_EQ(file.records[0].amount(18, 0), 2);
}

TEST(RegisterPosting, DifferencesFillSlots25To22ThenAddIntoSlot21) {
  MemoryRegister file(1);
  RegisterPosting posting(file, [] { return true; });
  const int months[] = {3, 4, 5, 6, 7, 1};
  std::vector<int> slots;
  // Months 3 to 6 fill slots 25 down to 22 with marks 2 to 5. July then finds them all written and
  // puts 70 into slot 21 with mark 6; January adds 10 there and changes the mark to 12.
  for (int m : months) slots.push_back(posting.post_difference(0, amounts(10 * m), m));
  EXPECT_EQ(slots, (std::vector<int>{25, 24, 23, 22, 21, 21}));
  const RegisterRecord& r = file.records[0];
  EXPECT_EQ(r.slot_mark(25), 2);  // booked to the month before
  EXPECT_EQ(r.amount(25, 0), 30);
  EXPECT_EQ(r.slot_mark(22), 5);
  EXPECT_EQ(r.slot_mark(21), 12);  // a January run is tagged December, the latest wins
  EXPECT_EQ(r.amount(21, 0), 70 + 10);
}

TEST(RegisterPosting, LoadSlotGivesMarkAndAmounts) {
  MemoryRegister file(2);
  RegisterPosting posting(file, [] { return true; });
  posting.post_replace(1, 13, amounts(250), false);
  const SlotContents slot = posting.load_slot(1, 13);
  EXPECT_EQ(slot.mark, 1);
  EXPECT_EQ(slot.amounts, amounts(250));
  // Record 1 exists, so it is the slot number 26 that raises the exception.
  EXPECT_THROW(posting.load_slot(1, 26), std::out_of_range);
}

}  // namespace
}  // namespace payroll
