/*
 * Tests the substitute-staff form at two levels: the key moves as a plain function from field and
 * key to field, and the whole form on a test screen. The editing tests queue their keys first and
 * then call edit(), which runs the form until End or Esc. The expected values lean on the defaults
 * of a new record for 2026 wherever a test sets nothing itself.
 */
#include "shell/subpay_form.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "shell/subpay_form_fields.h"
#include "ui/screen_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

std::vector<int> repeat(int key, int n) {
  return std::vector<int>(static_cast<std::size_t>(n), key);
}

class SubpayFormTest : public ::testing::Test {
 protected:
  SubpayFormTest() : catalogue_(subpay_catalogue(false)) {
    context_.service_title = std::string("ΑΝΑΠΛΗΡΩΤΕΣ ΒΟΛΟΥ"_cp);
    // The context keeps a pointer, which stays valid because the catalogue is a member of the same
    // fixture.
    context_.catalogue = &catalogue_;
    context_.current_short_year = 26;
  }
  FormExit edit(SubpayRecord& r) { return edit_personal_screen(t_.screen, r, 12, context_); }

  PayItemsCatalogue catalogue_;
  StaffScreenContext context_;
  TestScreen t_;
  SubpayRecord record_ = SubpayRecord::new_record(2026);
};

TEST(SubpayScreenNavigation, KeysLeadAcrossTheLowerColumnsByRow) {
  struct Case {
    int field, key, next;
  } cases[] = {
      {3, keys::kEnter, 4},     {35, keys::kEnter, 35},  {0, keys::kUp, 0},
      {13, keys::kDown, 14},    {0, keys::kTab, 0},      {11, keys::kRight, 11},
      {14, keys::kTab, 25},     // branch (row 13) to the tax
      {15, keys::kTab, 25},     // the grade shares row 13
      {16, keys::kLeft, 26},    // deduction kind to the pension fund
      {17, keys::kRight, 27},   // item 1's allowance to ΤΕΑΧ (row 15)
      {28, keys::kShiftTab, 17},  // unpaid leave shares row 15
      {35, keys::kTab, 24},     // hours to item 9's allowance (row 22)
      {25, keys::kTab, 14},
  };
  for (const auto& c : cases)
    EXPECT_EQ(subpay_screen_next(c.field, c.key), c.next) << c.field << " key " << c.key;
}

TEST_F(SubpayFormTest, ShowsTheSubstituteFieldsInTheirPlaces) {
  // List order 0 makes the record count as deleted, which brings up the word expected at column
  // 66.
  record_.set_list_order(0);
  record_.set_insurance_package(50106);
  record_.set_working_hours(18.5);
  show_personal_screen(t_.screen, record_, 12, context_);
  EXPECT_EQ(t_.text(1, 1, 17), "ΑΝΑΠΛΗΡΩΤΕΣ ΒΟΛΟΥ");
  EXPECT_EQ(t_.text(66, 2, 12), "ΔΙΑΓΡΑΜΜΕΝΟΣ");
  EXPECT_EQ(t_.text(3, 4, 9), " A.M.K.A.");
  // The dates, and the branch and grade below, are not set by this test; they come from
  // new_record(2026).
  EXPECT_EQ(t_.text(3, 10, 32), " Ημερ.Ανάληψης υπηρ.  01/09/2026");
  EXPECT_EQ(t_.text(48, 10, 26), " Ημερ. Απόλυσης 21/06/2027");
  EXPECT_EQ(t_.text(3, 13, 33), " Κλάδος  ΠΕ2    Μισθ. Κλιμάκιο 18");
  EXPECT_EQ(t_.text(3, 20, 26), " ΑΝΘΥΓΙΕΙΝΟ               ");  // pay item 6's name
  EXPECT_EQ(t_.text(43, 14, 16), " ΤΣΜΕΔΕ ΣΥΝΤΑΞΗ ");
  EXPECT_EQ(t_.text(43, 15, 35), " ΤΕΑΧ (Ν/Ο)  Ο  Αδεια Ανευ Αποδ.  Ο");
  EXPECT_EQ(t_.text(43, 20, 31), " Κωδ. Πακέτου Κάλυψης     50106");
  EXPECT_EQ(t_.text(43, 22, 30), " Ώρες εργασίας            18.5");
}

TEST_F(SubpayFormTest, EndStoresTheTypedValuesAndKeepsTheUntouchedBytes) {
  record_.set_working_hours(18.25);  // shown as 18.3, stored as it is while untouched
  // Twelve Enters lead from field 0 to field 12, the appointment date, and ten Backspaces clear
  // its ten characters, "01/09/2026". The year is left out on purpose, so that the form has to
  // supply it.
  t_.term.press(repeat(keys::kEnter, 12)).press(repeat(keys::kBackspace, 10)).type("15/9");
  // Field 12 plus 21 Enters is field 33.
  t_.term.press(repeat(keys::kEnter, 21)).type("Ν");  // field 33 is the package: refused letter
  t_.term.press(keys::kTab).press(repeat(keys::kBackspace, 4)).type("8").press(keys::kEnd);
  SubpayRecord before = record_;
  ASSERT_EQ(edit(record_), FormExit::finished);
  EXPECT_EQ(record_.appointment_date(), (Date{15, 9, 2026}));
  EXPECT_DOUBLE_EQ(record_.working_hours(), 18.25);
  EXPECT_DOUBLE_EQ(record_.hazard_allowance(), 8.00);  // Tab from the package's row 20
  // The copy taken before the edit gets just the two expected changes. Comparing whole records
  // then shows that no other field was altered, including the hours, whose shown text differs from
  // the stored value.
  before.set_appointment_date(Date{15, 9, 2026});
  before.set_hazard_allowance(8.00);
  EXPECT_EQ(record_, before);
}

TEST_F(SubpayFormTest, EscLeavesTheRecordAsItWas) {
  const SubpayRecord before = record_;
  // Four Enters reach the surname, so there is typed text that a wrongly storing Esc would leave
  // in the record.
  t_.term.press(repeat(keys::kEnter, 4)).type("ΑΛΦΑ").press(keys::kEsc);
  EXPECT_EQ(edit(record_), FormExit::cancelled);
  EXPECT_EQ(record_, before);
}

}  // namespace
}  // namespace payroll
