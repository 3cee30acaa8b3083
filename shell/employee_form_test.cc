#include "shell/employee_form.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "shell/employee_form_fields.h"
#include "shell/employee_form_navigation.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

std::vector<int> repeat(int key, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), key);
}

class EmployeeFormTest : public ::testing::Test {
 protected:
  EmployeeFormTest() : catalogue_(permpay_catalogue({})) {
    context_.service_title = std::string("1ο ΔΗΜΟΤΙΚΟ ΣΧΟΛΕΙΟ ΒΟΛΟΥ"_cp);
    context_.catalogue = &catalogue_;
    context_.current_short_year = 26;
  }
  FormExit edit(EmployeeRecord& r, std::uint64_t position = 7) {
    return edit_personal_screen(t_.screen, r, position, context_);
  }
  // Keys that move from field 0 to field n with Enter.
  void go_to(int n) { t_.term.press(repeat(keys::kEnter, n)); }

  PayItemsCatalogue catalogue_;
  StaffScreenContext context_;
  TestScreen t_;
};

TEST(PersonalScreenNavigation, KeysLeadAsTheTableSays) {
  struct Case {
    int field, key, next;
  } cases[] = {
      {3, keys::kEnter, 4},   {3, keys::kDown, 4},       {33, keys::kEnter, 33},
      {33, keys::kDown, 33},  {4, keys::kUp, 3},         {0, keys::kUp, 0},
      {12, keys::kTab, 23},   {14, keys::kTab, 25},      {21, keys::kRight, 32},
      {22, keys::kTab, 33},   {23, keys::kShiftTab, 12}, {32, keys::kLeft, 21},
      {33, keys::kTab, 22},   {0, keys::kTab, 33},       {5, keys::kTab, 5},
      {11, keys::kRight, 11}, {3, keys::kEnd, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(personal_screen_next(c.field, c.key), c.next)
        << "field " << c.field << " key " << c.key;
}

TEST_F(EmployeeFormTest, ScreenShowsHeaderFramesAndFieldsAtTheirPlaces) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(1);
  r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
  r.set_family_allowance(35.5);
  show_personal_screen(t_.screen, r, 7, context_);
  EXPECT_EQ(t_.text(1, 1, 25), "1ο ΔΗΜΟΤΙΚΟ ΣΧΟΛΕΙΟ ΒΟΛΟΥ");
  EXPECT_EQ(t_.text(74, 1, 7), " α/α  7");
  EXPECT_EQ(t_.text(29, 2, 23), "ΣΤΟΙΧΕΙΑ  ΕΚΠΑΙΔΕΥΤΙΚΟΥ");  // 28 blanks before it
  EXPECT_EQ(t_.text(3, 6, 9), " Επώνυμο ");
  EXPECT_EQ(t_.text(25, 6, 12), "ΠΑΠΑΔΟΠΟΥΛΟΣ");
  EXPECT_EQ(t_.attr(25, 6), t_.screen.colours().highlight);
  EXPECT_EQ(t_.text(3, 15, 17), " ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ ");  // labelled with the name of pay item 1
  EXPECT_EQ(t_.text(29, 15, 7), "  35.50");
  EXPECT_EQ(t_.text(73, 13, 1), "Ν");  // ΜΤΠΥ member by default
  EXPECT_EQ(t_.text(32, 12, 3), "ΠΕ2");
  EXPECT_EQ(t_.text(1, 3, 1), "┌");
  EXPECT_EQ(t_.text(41, 11, 1), "┌");
  EXPECT_EQ(t_.text(66, 2, 12), std::string(12, ' '));  // a live record has no mark
}

TEST_F(EmployeeFormTest, TheActiveFieldIsMarkedAndItsLabelComesBackWhole) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_iban("4301193646194753074152253");
  t_.term.press(repeat(keys::kEnter, 9));  // to "Iban GR", whose input meets its label
  try {
    edit(r);
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(45, 8, 8), " Iban G>");
  EXPECT_EQ(t_.attr(46, 8), t_.screen.colours().highlight);
  t_.term.press(repeat(keys::kEnter, 10));  // a second pass, past it to field 10
  try {
    edit(r);
  } catch (const OutOfKeys&) {
  }
  EXPECT_EQ(t_.text(45, 8, 33), " Iban GR4301193646194753074152253");
  EXPECT_EQ(t_.attr(46, 8), t_.screen.colours().normal);
  EXPECT_EQ(t_.text(14, 9, 1), ">");  // field 10, Α.Δ.Τ.
}

TEST_F(EmployeeFormTest, AdministrativeStaffTitleIsCentredToo) {
  context_.staff_kind = StaffKind::administrative;
  show_personal_screen(t_.screen, EmployeeRecord::new_record(), 1, context_);
  EXPECT_EQ(t_.text(29, 2, 23), "  ΣΤΟΙΧΕΙΑ  ΥΠΑΛΛΗΛΟΥ  ");  // 19 characters, 30 blanks before
}

TEST_F(EmployeeFormTest, DeletedRecordOpensWithTheBlinkingMark) {
  EmployeeRecord r = EmployeeRecord::new_record();  // list_order 0
  show_personal_screen(t_.screen, r, 1, context_);
  EXPECT_EQ(t_.text(66, 2, 12), "ΔΙΑΓΡΑΜΜΕΝΟΣ");
  EXPECT_TRUE(t_.attr(66, 2) & kBlinkBit);
}

TEST_F(EmployeeFormTest, GradeNineteenIsAcceptedAndDeductionKindSixteenRefused) {
  EmployeeRecord r = EmployeeRecord::new_record();
  go_to(13);
  t_.term.press(keys::kBackspace).type("19").press(keys::kEnter);
  t_.term.press(keys::kBackspace).type("16").press(keys::kEnter);  // refused: stays on field 14
  t_.term.press(keys::kBackspace).type("5").press(keys::kEnd);     // now "15"
  ASSERT_EQ(edit(r), FormExit::finished);
  EXPECT_EQ(r.pay_grade(), 19);
  EXPECT_EQ(r.deduction_kind(), 15);
  EXPECT_EQ(t_.term.bell_count(), 7);  // the error signal, once
}

TEST_F(EmployeeFormTest, ValuesOfEachKindAreCheckedAndStored) {
  EmployeeRecord r = EmployeeRecord::new_record();
  go_to(13);
  t_.term.press(keys::kBackspace).type("-1").press(keys::kEnter);  // grade: low byte 255
  go_to(1);                                                        // family allowance
  t_.term.press(repeat(keys::kBackspace, 4)).type("1.2.3").press(keys::kEnter);  // refused
  t_.term.press(repeat(keys::kBackspace, 2)).type("45").press(keys::kEnter);     // "1.245"
  go_to(8);  // field 24, ΜΤΠΥ member
  t_.term.type("ο").press(keys::kEnter);
  t_.term.type("x").press(keys::kEnd);  // not a yes/no letter
  ASSERT_EQ(edit(r), FormExit::finished);
  EXPECT_EQ(r.pay_grade(), 255);
  EXPECT_DOUBLE_EQ(r.family_allowance(), 1.25);  // stored rounded to cents
  EXPECT_FALSE(r.mtpy_member());
  EXPECT_TRUE(r.teady_member());
  EXPECT_EQ(t_.term.bell_count(), 7 + 1);  // error signal, then the beep of the refused "x"
}

TEST_F(EmployeeFormTest, TextIsCapitalisedOnLeavingButTheSpecialCasesKeepTheirCase) {
  EmployeeRecord r = EmployeeRecord::new_record();
  go_to(2);
  t_.term.type("12a3").press(keys::kEnter);  // ΑΦΜ takes digits only: "a" beeps
  go_to(1);
  t_.term.type("παπάς").press(keys::kEnter);
  t_.term.press(keys::kTab);  // field 5: Tab does nothing
  t_.term.type("γιώργος").press(keys::kEnter);
  go_to(26);  // field 32
  t_.term.type("κΤ").press(keys::kEnd);
  ASSERT_EQ(edit(r), FormExit::finished);
  EXPECT_EQ(r.tax_id(), "123");
  EXPECT_EQ(r.surname(), "ΠΑΠΑΣ"_cp);
  EXPECT_EQ(r.first_name(), "ΓΙΩΡΓΟΣ"_cp);
  EXPECT_EQ(r.special_cases(), "κΤ"_cp);
  EXPECT_EQ(t_.term.bell_count(), 1);
}

TEST_F(EmployeeFormTest, EscLeavesTheRecordAsItWas) {
  EmployeeRecord r = EmployeeRecord::new_record();
  const EmployeeRecord before = r;
  go_to(4);
  t_.term.type("ΝΕΟ").press(keys::kEsc);
  EXPECT_EQ(edit(r), FormExit::cancelled);
  EXPECT_EQ(r, before);
}

TEST_F(EmployeeFormTest, UntouchedRecordIsStoredByteForByte) {
  // Bytes after a text's length and a real that is not a whole number of cents must
  // survive a pass through the form.
  EmployeeRecord::Bytes bytes{};
  EmployeeRecord base = EmployeeRecord::new_record();
  std::copy(base.bytes().begin(), base.bytes().end(), bytes.begin());
  bytes[49] = 2;
  bytes[50] = 0x80;
  bytes[51] = 0x81;
  bytes[60] = 0x99;  // after the surname's length
  bytes[105] = 0x81;
  bytes[110] = 0x20;  // family allowance 1.25 + 1/2^? : not a whole cent amount
  bytes[109] = 0x33;
  EmployeeRecord r(bytes);
  const EmployeeRecord before = r;
  t_.term.press(repeat(keys::kEnter, 33)).press(keys::kEnd);
  ASSERT_EQ(edit(r), FormExit::finished);
  EXPECT_EQ(r, before);
}

TEST_F(EmployeeFormTest, LoansWindowEditsTheSlotsInTheClerksOrder) {
  EmployeeRecord r = EmployeeRecord::new_record();
  t_.term.press(keys::kTab).press(keys::kEnter);  // field 0 -> ΔΑΝΕΙΑ, open the window
  // First line: Δάνειο ΤΕΑΔΥ, record slot 6.
  t_.term.press(repeat(keys::kBackspace, 4)).type("120.5").press(keys::kEnter);
  t_.term.type("1/9").press(keys::kEnter);
  t_.term.type("ab12").press(keys::kEnter);
  t_.term.press(repeat(keys::kDown, 7));  // last line: Διατροφη
  t_.term.press(repeat(keys::kBackspace, 4)).type("80").press(keys::kEnd);
  t_.term.press(keys::kEnd);  // leave the personal screen
  ASSERT_EQ(edit(r), FormExit::finished);
  const Loan teady = r.loan(LoanSlot::teady);
  EXPECT_DOUBLE_EQ(teady.amount, 120.5);
  EXPECT_EQ(teady.end_date, (Date{1, 9, 2026}));
  EXPECT_EQ(teady.loan_code, "AB12");
  EXPECT_DOUBLE_EQ(r.alimony(), 80);
  for (LoanSlot other : {LoanSlot::mtpy, LoanSlot::overpayment_recovery, LoanSlot::oddy})
    EXPECT_EQ(r.loan(other), Loan{});
}

}  // namespace
}  // namespace payroll
