/*
 * Checks the cells on records filled item by item. month() gives a slot that adds up, and the
 * tests then spoil one amount, or two that still agree with each other, so that a single rule of
 * the consistency check is left to fail. The strike tests choose amounts for which an item wrongly
 * counted or left out changes the printed figure. Cells are compared as UTF-8, since the functions
 * return code page 737.
 */
#include "reports/register/register_utilities_cells.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"

namespace payroll {
namespace {

std::string utf8(const std::string& cp) { return cp737_to_utf8(cp); }

// A consistent month: 1000.00 gross, 0.30 deductions in two items, 999.70 net.
RegisterRecord month(int slot) {
  // Items 16 and 17 are the deductions, 41 their total, and 14 and 42 the gross and the net, as
  // permpay numbers them.
  RegisterRecord r;
  r.set_slot_mark(slot, 1);
  r.set_amount(slot, 0, 1000);
  r.set_amount(slot, 14, 1000);
  r.set_amount(slot, 16, 0.1);
  r.set_amount(slot, 17, 0.2);
  r.set_amount(slot, 41, 0.3);
  r.set_amount(slot, 42, 999.7);
  return r;
}

TEST(RegisterUtilitiesCells, GeneralCheckCells) {
  // The cases sit on the borders: 12 and 13 between months and bonuses, 15 and 16 between letters
  // and counts, 99 and 100 between a number and the $ sign. A count of 0 gives the dash on both
  // sides of slot 15.
  struct Case {
    int slot, count;
    const char* cell;
  } cases[] = {{1, 3, " Ι"},    {2, 1, " Φ"},   {3, 9, " Μ"},  {4, 0, " -"},  {12, 2, " Δ"},
               {13, 1, " Π"},   {14, 5, " Χ"},  {15, 5, " Α"}, {16, 7, " 7"}, {19, 99, "99"},
               {19, 100, " $"}, {25, 12, "12"}, {20, 0, " -"}};
  for (const Case& c : cases)
    EXPECT_EQ(utf8(general_check_cell(c.slot, c.count)), c.cell) << c.slot << " " << c.count;
}

TEST(RegisterUtilitiesCells, ConsistencyOfASlot) {
  const RegisterItems& items = register_items(Program::permpay);
  EXPECT_TRUE(slot_consistent(month(3), 3, items));  // 0.1 + 0.2 is not exactly 0.3 in binary
  // The deductions still match their total, so only the net check, 999.70 against 999.69, can
  // refuse this one.
  RegisterRecord net_off = month(3);
  net_off.set_amount(3, 42, 999.69);
  EXPECT_FALSE(slot_consistent(net_off, 3, items));
  // Total and net agree here, 1000 - 0.31 = 999.69, which leaves only the sum of the deductions,
  // 0.30, to disagree.
  RegisterRecord total_off = month(3);
  total_off.set_amount(3, 41, 0.31);
  total_off.set_amount(3, 42, 999.69);
  EXPECT_FALSE(slot_consistent(total_off, 3, items));
  // Item 44 enters neither comparison, so only the scan for negative amounts finds it.
  RegisterRecord negative = month(3);
  negative.set_amount(3, 44, -1);
  EXPECT_FALSE(slot_consistent(negative, 3, items));
}

TEST(RegisterUtilitiesCells, ServiceCheckCells) {
  const RegisterItems& items = register_items(Program::permpay);
  RegisterRecord r = month(3);
  r.set_slot_mark(19, 4);
  r.set_slot_mark(21, 11);
  r.set_slot_mark(22, 150);
  EXPECT_EQ(utf8(service_check_cell(r, 3, items)), " Μ");
  EXPECT_EQ(utf8(service_check_cell(r, 4, items)), " _");
  EXPECT_EQ(utf8(service_check_cell(r, 19, items)), " 4");
  EXPECT_EQ(utf8(service_check_cell(r, 21, items)), "11");
  EXPECT_EQ(utf8(service_check_cell(r, 22, items)), " $");
  EXPECT_EQ(utf8(service_check_cell(r, 20, items)), " 0");  // always written, all zero
  r.set_amount(3, 42, 999.69);
  EXPECT_EQ(utf8(service_check_cell(r, 3, items)), " ?");
}

TEST(RegisterUtilitiesCells, StrikeDays) {
  const RegisterItems& items = register_items(Program::permpay);
  // Slot 1 stays unwritten, slot 2 is written without a strike deduction and slot 3 has one: the
  // three outcomes before any division by zero.
  RegisterRecord r;
  r.set_slot_mark(2, 1);
  r.set_slot_mark(3, 1);
  r.set_amount(3, 0, 1000);
  r.set_amount(3, 12, 200);
  r.set_amount(3, 13, 50);  // earnings 1250.00
  r.set_amount(3, 16, 150);
  r.set_amount(3, 17, 100);  // contributions 250.00
  r.set_amount(3, 18, 70);   // 18 and 20 do not count
  r.set_amount(3, 20, 30);
  // On the screen the base is 1250 - 250 = 1000; the printer also takes off these 250, which
  // leaves 750.
  r.set_amount(3, 27, 250);  // counts on the printer only
  r.set_amount(3, 40, 100);
  EXPECT_EQ(strike_cell(r, 1, items, false), "  - ");
  EXPECT_EQ(strike_cell(r, 2, items, false), "  . ");
  EXPECT_EQ(strike_cell(r, 3, items, false), " 2.5");  // 100 x 25 / 1000
  EXPECT_EQ(strike_cell(r, 3, items, true), " 3.3");   // 100 x 25 / 750
  r.set_amount(3, 0, 0);
  r.set_amount(3, 12, 0);
  r.set_amount(3, 13, 250);  // earnings equal to the contributions
  EXPECT_EQ(strike_cell(r, 3, items, false), "****");
}

TEST(RegisterUtilitiesCells, SubstituteStaffItems) {
  const RegisterItems& items = register_items(Program::subpay);
  // The record needs subpay's item count, because slot_consistent goes through as many items as
  // the record has.
  RegisterRecord r(kSubpayItemCount);
  r.set_slot_mark(5, 1);
  r.set_amount(5, 0, 900);
  r.set_amount(5, 14, 100);  // earnings 0..10, 12 and 14
  // Were it counted, the base would be 1300 and the cell would show 1.2 instead of 1.9.
  r.set_amount(5, 13, 500);  // the employer's ΙΚΑ is no earning
  r.set_amount(5, 17, 200);
  r.set_amount(5, 27, 60);
  EXPECT_EQ(strike_cell(r, 5, items, false), " 1.9");  // 60 x 25 / 800 = 1.875
  r.set_amount(5, 15, 1000);
  r.set_amount(5, 31, 260);
  r.set_amount(5, 32, 740);
  EXPECT_TRUE(slot_consistent(r, 5, items));  // deductions 16..30: 200 + 60
  // The ΙΚΑ total (item 35 = employer 33 + employee 34) is not among the deductions of item
  // 31: it comes off the net 740 into the amount paid, 610 (item 36).
  r.set_amount(5, 33, 90);
  r.set_amount(5, 34, 40);
  r.set_amount(5, 35, 130);
  r.set_amount(5, 36, 610);
  EXPECT_TRUE(slot_consistent(r, 5, items));
  // The net follows the new total, 1000 - 390 = 610, so the refusal comes from the deductions,
  // which still add up to 260.
  r.set_amount(5, 31, 390);
  r.set_amount(5, 32, 610);
  EXPECT_FALSE(slot_consistent(r, 5, items));
}

TEST(RegisterUtilitiesCells, BracketsSpanTheCellsOfEachGroup) {
  const std::string line = utf8(slot_group_brackets(22));
  EXPECT_EQ(line, std::string(22, ' ') + "┌─────────────────────┐ ┌───┐ ┌─────┐ ┌─────────┐");
}

}  // namespace
}  // namespace payroll
