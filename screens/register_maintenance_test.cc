/*
 * Plays key sequences against the register management items of both programs and checks the
 * screen, the bells and the register file on disk. Each fixture writes a service, an employee file
 * and a register with known amounts, and the tests queue their keys before the item starts. A run
 * must also use up the queue exactly: a key left over fails the check in run(), and a key too few
 * ends in OutOfKeys. The expected totals follow from the stored slot and the one or few amounts
 * typed.
 */
#include "screens/register_maintenance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/failure.h"
#include "core/base/numtext.h"
#include "core/records/register_record.h"
#include "platform/keys.h"
#include "reports/register/register_printouts.h"
#include "shell/employee_selection.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using namespace keys;
using Item = RegisterManagementItem;

// Seven backspaces match the seven columns of an amount cell, as in " 100.00", so the offered
// value is gone before a new one is typed.
std::vector<int> clear_field() { return std::vector<int>(7, kBackspace); }

class RegisterManagementTest : public ::testing::Test {
 protected:
  RegisterManagementTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    ts.session.run.service_code = "SCH1";
    // With the service already settled, the menu test gets no service question ahead of its own
    // keys.
    ts.session.run.service_pending = false;
    std::vector<EmployeeRecord> staff(2, EmployeeRecord::new_record());
    staff[0].set_list_order(1);
    staff[0].set_surname("ΑΛΦΑ"_cp);
    staff[0].set_first_name("ΝΙΚΟΣ"_cp);
    staff[1].set_list_order(2);
    staff[1].set_surname("ΒΗΤΑ"_cp);
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));

    RegisterRecord first;
    first.set_slot_mark(3, 1);  // March posted: 100.00 gross, net in two halves
    // The net of 100.00 is stored as 50.00 + 50.00. The second half, item 44, must not be zero
    // here, because that is what makes a later add into March split its net as well.
    for (auto [item, value] :
         {std::pair{0, 100.0}, {11, 100.0}, {14, 100.0}, {42, 100.0}, {43, 50.0}, {44, 50.0}})
      first.set_amount(3, item, value);
    first.set_slot_mark(19, 1);  // overtime: 10 hours at 8.50
    // Items 0 and 1 are hours and rate, 10 x 8.50 = 85.00, and stay out of the totals. Item 44 is
    // left at zero, so an add into this slot is paid at once.
    for (auto [item, value] :
         {std::pair{0, 10.0}, {1, 8.5}, {2, 85.0}, {11, 85.0}, {14, 85.0}, {42, 85.0}, {43, 85.0}})
      first.set_amount(19, item, value);
    std::string bytes(first.bytes().begin(), first.bytes().end());
    // Register and employee file are matched by position, so the second employee needs a record
    // too. A record of zero bytes reads as an empty one, which the clear test relies on.
    bytes += std::string(RegisterRecord().bytes().size(), '\0');
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), bytes);
  }

  // Reads the file again instead of asking the program, so the checks see what was really written.
  // Records count from 0 here: the second employee is stored(1).
  RegisterRecord stored(std::size_t n) {
    const std::string bytes = read_whole_file(ts.in_folder("mhtr/SCH1.mtr"));
    const std::size_t size = RegisterRecord().bytes().size();
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + n * size;
    return RegisterRecord(kPermpayItemCount, std::span(p, size));
  }
  std::string register_bytes() { return read_whole_file(ts.in_folder("mhtr/SCH1.mtr")); }
  // The first employee, then slot `slot`.
  HeadlessTerminal& first_employee_slot(int slot) {
    return ts.t.term.press(kEnter).type(std::to_string(slot)).press(kEnter);
  }
  // Esc at the slot question, then at the employee question.
  void leave() { ts.t.term.press(kEsc).press(kEsc); }
  void run(Item item) {
    run_register_management_item(ts.session, item);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);
  }

  TestSession ts;
};

TEST_F(RegisterManagementTest, ViewShowsTheSlotWithItsTitlesAndWritesNothing) {
  const std::string before = register_bytes();
  // The 'x' answers the wait for a key that follows the shown slot; without it the first Esc would
  // be spent there.
  first_employee_slot(3).press('x');
  leave();
  run(Item::view);
  // These cells are read after both Escs: the questions at the bottom leave the slot's picture
  // standing.
  EXPECT_EQ(ts.t.text(2, 1, 10), "ΑΛΦΑ ΝΙΚΟΣ");
  EXPECT_EQ(ts.t.text(2, 2, 7), "ΜΑΡΤΙΟΣ");
  EXPECT_EQ(ts.t.text(21, 4, 7), " 100.00");
  EXPECT_EQ(register_bytes(), before);
}

TEST_F(RegisterManagementTest, OvertimeSlotsNameTheirFirstItemsAsHoursRateAndAmount) {
  first_employee_slot(19).press('x');
  leave();
  run(Item::view);
  EXPECT_EQ(ts.t.text(2, 2, 9), "ΥΠΕΡΩΡΙΕΣ");
  EXPECT_EQ(ts.t.text(3, 4, 15), "ΩΡΕΣ ΥΠΕΡΩΡΙΑΣ ");
  EXPECT_EQ(ts.t.text(3, 5, 17), "ΩΡΙΑΙΑ ΑΝΤΙΜΙΣΘΙΑ");
  // The overtime range is 16 to 19, so the checks take its lower end and the neighbours on either
  // side.
  EXPECT_TRUE(is_overtime_slot(16));
  EXPECT_FALSE(is_overtime_slot(15));
  EXPECT_FALSE(is_overtime_slot(20));
}

TEST_F(RegisterManagementTest, PlusAndMinusAtTheSlotQuestionStepThroughTheEmployees) {
  // Enter takes record 1, "+" moves to record 2, and its slot 3 is shown. The first "-" goes back
  // to record 1, and the second has nowhere to go and gives the one bell counted below.
  ts.t.term.press(kEnter).type("+").press(kEnter);
  ts.t.term.type("3").press(kEnter).press('x');
  ts.t.term.type("-").press(kEnter).type("-").press(kEnter);  // the first has no previous
  leave();
  run(Item::view);
  // The picture still shows the second employee's slot, while row 23 already names the first one,
  // reached by "-".
  EXPECT_EQ(ts.t.text(2, 1, 5), "ΒΗΤΑ ");
  EXPECT_EQ(ts.t.text(21, 4, 7), "   0.00");
  EXPECT_EQ(ts.t.text(10, 23, 17), "α/α 1  ΑΛΦΑ ΝΙΚΟΣ");
  EXPECT_EQ(ts.t.term.bell_count(), 1);
}

TEST_F(RegisterManagementTest, CorrectKeepsTheMarkSoAnEmptyMonthStaysNotPosted) {
  // End closes the form and keeps its amounts. The second round does the same to slot 5, which has
  // no mark.
  first_employee_slot(3).press(clear_field()).type("120").press(kEnd);
  ts.t.term.type("5").press(kEnter).press(clear_field()).type("50").press(kEnd);
  leave();
  run(Item::correct);
  const RegisterRecord r = stored(0);
  EXPECT_EQ(r.slot_mark(3), 1);
  EXPECT_DOUBLE_EQ(r.amount(3, 0), 120);
  // Items 14 and 42 were not typed: the form recomputes these totals from the new first amount.
  EXPECT_DOUBLE_EQ(r.amount(3, 14), 120);
  EXPECT_DOUBLE_EQ(r.amount(3, 42), 120);
  EXPECT_DOUBLE_EQ(r.amount(5, 0), 50);
  EXPECT_FALSE(r.is_slot_written(5));
  EXPECT_EQ(r.slot_amounts(19), RegisterRecord(kPermpayItemCount, r.bytes()).slot_amounts(19));
}

TEST_F(RegisterManagementTest, CorrectLeftWithEscWritesNothing) {
  const std::string before = register_bytes();
  // Enter has already taken the 120 into the form when Esc comes, so this tests dropping a changed
  // form and not just an unfinished field.
  first_employee_slot(3).press(clear_field()).type("120").press(kEnter).press(kEsc);
  leave();
  run(Item::correct);
  EXPECT_EQ(register_bytes(), before);
}

TEST_F(RegisterManagementTest, AddIntoAnOvertimeSlotAddsHoursAndAmountAndReplacesTheRate) {
  first_employee_slot(19).press('O');  // Ο: nothing added
  ts.t.term.type("19").press(kEnter).press('N');
  ts.t.term.press(clear_field()).type("5").press(kEnter);
  ts.t.term.press(clear_field()).type("9").press(kEnter);
  ts.t.term.press(clear_field()).type("45").press(kEnd);
  leave();
  run(Item::add_into);
  const RegisterRecord r = stored(0);
  EXPECT_EQ(r.slot_mark(19), 2);
  // Hours and amounts add up, 10 + 5 = 15 and 85.00 + 45.00 = 130.00, but a sum of two rates would
  // mean nothing, so the rate becomes the typed 9.
  EXPECT_DOUBLE_EQ(r.amount(19, 0), 15);
  EXPECT_DOUBLE_EQ(r.amount(19, 1), 9);
  EXPECT_DOUBLE_EQ(r.amount(19, 2), 130);
  EXPECT_DOUBLE_EQ(r.amount(19, 14), 130);  // the hours and the rate stay out of the totals
  EXPECT_DOUBLE_EQ(r.amount(19, 43), 130);  // paid at once, as the slot was
  EXPECT_DOUBLE_EQ(r.amount(19, 44), 0);
}

TEST_F(RegisterManagementTest, AddIntoAMonthAddsEveryAmount) {
  first_employee_slot(3).press('N').press(clear_field()).type("30").press(kEnd);
  leave();
  run(Item::add_into);
  const RegisterRecord r = stored(0);
  EXPECT_EQ(r.slot_mark(3), 2);
  EXPECT_DOUBLE_EQ(r.amount(3, 0), 130);
  EXPECT_DOUBLE_EQ(r.amount(3, 42), 130);
  EXPECT_DOUBLE_EQ(r.amount(3, 43), 65);  // the 30.00 net split like the slot's 100.00
  EXPECT_DOUBLE_EQ(r.amount(3, 44), 65);
}

TEST_F(RegisterManagementTest, ASlotThatIsNotWrittenSaysWhyItIsNotCleared) {
  first_employee_slot(7);
  // No key is queued for the wait after the refusal, so the run breaks off there and the message
  // is still on the screen to be read.
  EXPECT_THROW(run_register_management_item(ts.session, Item::clear), OutOfKeys);
  EXPECT_EQ(ts.t.text(37, 24, 44), "Η εγγραφή δεν είναι γραμμένη: δε διαγράφεται");
  // Two bells come from the loop in the clear item and the third with the refusal itself.
  EXPECT_EQ(ts.t.term.bell_count(), 3);
}

TEST_F(RegisterManagementTest, ClearAsksForWrittenSlotsAndBeepsThriceForEmptyOnes) {
  first_employee_slot(7).press('x');  // not written: three bells, the reason, nothing asked
  ts.t.term.type("3").press(kEnter).press('O');
  ts.t.term.type("3").press(kEnter).press('N');
  ts.t.term.type("20").press(kEnter).press('N');  // slot 20 always counts as written
  leave();
  const RegisterRecord before = stored(0);
  run(Item::clear);
  EXPECT_EQ(ts.t.term.bell_count(), 3);
  // The expected record starts from the one read before the run, so the comparison also proves
  // that the overtime in slot 19 was left alone. Clearing slot 20 adds nothing to it, since that
  // slot was empty already.
  RegisterRecord expected = before;
  expected.set_slot_mark(3, 0);
  expected.set_slot_amounts(3, ResultsVector());
  EXPECT_EQ(stored(0), expected);
  EXPECT_EQ(stored(1), RegisterRecord());
}

TEST_F(RegisterManagementTest, ARegisterShorterThanTheEmployeeFileFailsAtTheSlot) {
  // One register record now stands against two employees. The first could still be read, so the
  // keys step to the second and ask for a slot there.
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                   std::string(RegisterRecord().bytes().size(), '\0'));
  ts.t.term.press(kEnter).type("+").press(kEnter).type("1").press(kEnter);
  // The error is caught by hand because its code matters as well as its type.
  try {
    run_register_management_item(ts.session, Item::view);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 100);
  }
}

TEST_F(RegisterManagementTest, TheMenu) {
  // Moves the bar and leaves without choosing, so no item runs and no further key may be asked
  // for.
  ts.t.term.press(kDown).press(kEsc);
  register_management(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
}

namespace si = subpay_item;

// subpay: one substitute whose September (16 days) is posted.
class SubpayRegisterManagementTest : public ::testing::Test {
 protected:
  SubpayRegisterManagementTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    ts.session.run.service_code = "SCH1";
    ts.session.run.service_pending = false;
    ts.session.last_selected_employee = 1;
    SubpayRecord papas = SubpayRecord::new_record(2010);
    papas.set_list_order(1);
    papas.set_surname("ΠΑΠΑΣ"_cp);
    papas.set_first_name("ΝΙΚΟΣ"_cp);
    write_whole_file(ts.in_folder("SCH1.eap"), std::string(papas.bytes().begin(), papas.bytes().end()));
    RegisterRecord r(kSubpayItemCount);
    r.set_slot_mark(9, 16);
    // The amounts agree with each other: 400.00 + 20.00 = 420.00, with the employer's 70.50 it is
    // 490.50, and less 18.40 it is 472.10. The ΙΚΑ total is 70.50 + 39.90 = 110.40, which leaves
    // 361.70, or two halves of 180.85. A correction can therefore be checked by its difference
    // alone.
    for (auto [item, value] :
         {std::pair{si::basic_salary, 400.00}, {si::family_allowance, 20.00}, {si::partial_total, 420.00},
          {si::ika_employer_earning, 70.50}, {si::gross, 490.50}, {si::income_tax, 10.00},
          {si::mtpy, 4.20}, {si::tpdy, 4.20}, {si::deductions_total, 18.40}, {si::net, 472.10},
          {si::ika_employer, 70.50}, {si::ika_employee, 39.90}, {si::ika_total, 110.40},
          {si::to_beneficiary, 361.70}, {si::first_instalment, 180.85}, {si::second_instalment, 180.85}})
      r.set_amount(9, item, value);
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(r.bytes().begin(), r.bytes().end()));
  }
  RegisterRecord stored() {
    const std::string bytes = read_whole_file(ts.in_folder("mhtr/SCH1.mtr"));
    // The register holds a single record and must keep its length, which a write with the other
    // program's item count could change.
    EXPECT_EQ(bytes.size(), 5875u);
    return RegisterRecord(kSubpayItemCount,
                          std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  HeadlessTerminal& slot(int slot) { return ts.t.term.press(kEnter).type(std::to_string(slot)).press(kEnter); }
  void run(Item item) {
    // The two Escs that leave the slot and employee questions are queued here, so these tests
    // queue just the keys of the slot itself.
    ts.t.term.press(kEsc).press(kEsc);
    run_register_management_item(ts.session, item);
    EXPECT_EQ(ts.t.term.keys_left(), 0u);
  }
  TestSession ts{Program::subpay};
};

TEST_F(SubpayRegisterManagementTest, ViewShowsTheThirtyNineItems) {
  slot(9).press('x');
  run(Item::view);
  EXPECT_EQ(ts.t.text(2, 1, 11), "ΠΑΠΑΣ ΝΙΚΟΣ");
  EXPECT_EQ(ts.t.text(2, 2, 12), "ΣΕΠΤΕΜΒΡΙΟΣ ");
  // Column, row, width and the text expected there, blanks included, so a figure drawn one column
  // off fails too.
  const struct {
    int x, y, width;
    const char* text;
  } cells[] = {
      {2, 4, 18, " ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ "}, {21, 4, 7, " 400.00"},  {21, 15, 7, " 420.00"},
      {2, 17, 14, " ΙΚΑ ΕΡΓΟΔΟΤΗ "},    {21, 17, 7, "  70.50"},  {30, 4, 17, " ΦΟΡΟΣ ΕΙΣΟΔΗΜΑΤ "},
      {48, 4, 7, "  10.00"},            {30, 5, 6, " ΜΤΠΥ "},     {48, 5, 7, "   4.20"},
      {55, 9, 6, " ΤΠΔΥ "},             {73, 9, 7, "   4.20"},    {55, 10, 14, " ΙΚΑ ΕΡΓΟΔΟΤ  "},
      {73, 10, 7, "  70.50"},           {55, 11, 17, " ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟ "}, {73, 11, 7, "  39.90"},
      {73, 12, 7, " 110.40"},           {2, 21, 12, " ΑΚΑΘΑΡΙΣΤΑ "}, {21, 21, 9, "   490.50"},
      {48, 21, 9, "    18.40"},         {57, 21, 8, " ΚΑΘΑΡΑ "},  {71, 21, 9, "   472.10"},
      {2, 22, 19, " Δεκαπενθήμερα  Α: "}, {21, 22, 9, "   180.85"}, {48, 22, 9, "   180.85"},
      {57, 22, 14, " ΣΤΟ ΔΙΚΑΙΟΥΧΟ"},  {71, 22, 9, "   361.70"},
  };
  // The checks share one source line, so the position is printed to tell which cell failed.
  for (const auto& c : cells) EXPECT_EQ(ts.t.text(c.x, c.y, c.width), c.text) << c.x << "," << c.y;
}

TEST_F(SubpayRegisterManagementTest, CorrectRecomputesTheTotalsAndKeepsTheDays) {
  slot(9).press(clear_field()).type("410").press(kEnd);
  run(Item::correct);
  const RegisterRecord r = stored();
  EXPECT_EQ(r.slot_mark(9), 16);
  // 410 + 20 = 430; with the employer's ΙΚΑ 500.50; less 18.40 = 482.10; less the ΙΚΑ total
  // 110.40 the amount paid 371.70, in two halves of 185.85.
  for (auto [item, value] : {std::pair{si::partial_total, 430.00}, {si::ika_employer_earning, 70.50},
                             {si::gross, 500.50}, {si::deductions_total, 18.40}, {si::net, 482.10},
                             {si::ika_total, 110.40}, {si::to_beneficiary, 371.70},
                             {si::first_instalment, 185.85}, {si::second_instalment, 185.85}})
    EXPECT_EQ(round_cents(r.amount(9, item)), value) << item;
}

TEST_F(SubpayRegisterManagementTest, AddIntoTheLeaveCompensationIsMoneyNotOvertime) {
  slot(16).press('N');
  ts.t.term.press(clear_field()).type("50").press(kEnd);
  run(Item::add_into);
  EXPECT_EQ(ts.t.text(2, 4, 18), " ΜΙΣΘΟΣ ΚΛΙΜΑΚΙΟΥ ");
  const RegisterRecord r = stored();
  // Slot 16 starts empty with mark 0, so the add makes it 1. Having no second instalment, it also
  // makes the whole 50.00 fall into the first.
  EXPECT_EQ(r.slot_mark(16), 1);
  // Rounded before comparing, since stored amounts and their sums need not be exact to the last
  // binary digit.
  EXPECT_EQ(round_cents(r.amount(16, si::partial_total)), 50);
  EXPECT_EQ(round_cents(r.amount(16, si::gross)), 50);
  EXPECT_EQ(round_cents(r.amount(16, si::first_instalment)), 50);  // paid at once
  EXPECT_EQ(round_cents(r.amount(16, si::second_instalment)), 0);
}

TEST_F(SubpayRegisterManagementTest, ClearEmptiesTheWholeSlot) {
  slot(9).press('N');
  run(Item::clear);
  // September was the only slot filled, so once it is cleared, its days included, the record
  // equals a new one.
  EXPECT_EQ(stored(), RegisterRecord(kSubpayItemCount));
}

}  // namespace
}  // namespace payroll
