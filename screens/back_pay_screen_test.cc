#include "screens/back_pay_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/cp737.h"
#include "core/calc/dated_rules.h"
#include "platform/keys.h"
#include "screens/payroll_menu.h"
#include "shell/employee_selection.h"
#include "shell/session_testing.h"
#include "core/records/register_record.h"
#include "store/staff_file.h"
#include "store/whole_file.h"
#include "ui/screen_testing.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {
namespace {

TEST(BackPayScreen, KeysBetweenTheFieldsAndTheColumns) {
  const struct { int field, key; bool end_before_start; int to; } cases[] = {
      {0, keys::kEnter, false, 1},  {1, keys::kEnter, false, 2},
      {1, keys::kTab, true, 0},     // the end before the start: back to the start
      {5, keys::kUp, false, 4},     {0, keys::kUp, false, 0},
      {0, keys::kRight, false, 1},  {1, keys::kLeft, false, 0},
      {2, keys::kRight, false, 13}, {12, keys::kRight, false, 23},
      {13, keys::kLeft, false, 2},  {23, keys::kEnter, false, 23},
  };
  for (const auto& c : cases)
    EXPECT_EQ(back_pay_next(c.field, c.key, c.end_before_start, 11), c.to)
        << c.field << " " << c.key;
  // A substitute's copies hold one allowance fewer: 10 fields each, the last field 21.
  const struct { int field, key, to; } substitute[] = {
      {2, keys::kRight, 12}, {11, keys::kRight, 21}, {12, keys::kLeft, 2},
      {21, keys::kLeft, 11}, {21, keys::kEnter, 21}, {20, keys::kTab, 21},
  };
  for (const auto& c : substitute)
    EXPECT_EQ(back_pay_next(c.field, c.key, false, 10), c.to) << c.field << " " << c.key;
}

struct BackPayScreenTest : ::testing::Test {
  BackPayScreenTest() {
    record.set_branch("ΠΕ70"_cp);
    record.set_pay_grade(18);
    record.set_register_no("10234");
    record.set_list_order(3);
    record.set_family_allowance(50);
  }
  TestScreen t;
  PayItemsCatalogue catalogue = permpay_catalogue({});
  BackPayScreen screen{t.screen, catalogue, StaffKind::teaching, 9};
  EmployeeRecord record = EmployeeRecord::new_record();
};

// The period typed, the entitled grade mended from 18 to 17, the received family allowance
// left; End takes the screen.
TEST_F(BackPayScreenTest, ThePeriodAndTheEntitledData) {
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEnter);
  t.term.press({keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
                keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
                keys::kBackspace, keys::kBackspace});
  t.term.type("15/05/2009").press(keys::kEnter);
  t.term.press(keys::kEnter);  // the branch stays
  t.term.press({keys::kBackspace, keys::kBackspace}).type("17").press(keys::kEnd);
  ASSERT_TRUE(screen.edit(e));
  EXPECT_EQ(e.start, on(1, 3, 2009));
  EXPECT_EQ(e.end, on(15, 5, 2009));
  EXPECT_EQ(e.entitled.pay_grade(), 17);
  EXPECT_EQ(e.entitled.branch(), "ΠΕ70"_cp);
  EXPECT_EQ(e.received.pay_grade(), 18);
  EXPECT_DOUBLE_EQ(e.received.family_allowance(), 50);
  EXPECT_EQ(t.text(29, 1, 23), "ΔΙΑΦΟΡΕΣ  εκπαιδευτικού");
  EXPECT_EQ(t.text(31, 4, 5), "10234");
}

TEST_F(BackPayScreenTest, EscAbandonsTheScreen) {
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEsc);
  EXPECT_FALSE(screen.edit(e));
  EXPECT_EQ(e.start, Date{});
}

// The run calls the screen with the window on the message row and a dialog and the banner
// on the screen: the screen clears all of them away and brings them back when the employee
// is closed (or the screen abandoned).
TEST_F(BackPayScreenTest, CoversTheWholeScreenUntilTheEmployeeIsDone) {
  const auto cover = [this] {
    t.screen.full_screen();
    for (int row = 1; row <= 25; ++row) t.screen.write_text(1, row, std::string(80, '#'), 0x1E);
    t.screen.set_window(1, 24, 80, 24);  // the message row, as the prompts leave it
  };
  const auto covered = [this] {
    for (int row = 1; row <= 25; ++row)
      if (t.text(1, row, 80) != std::string(80, '#')) return false;
    return true;
  };
  cover();
  BackPayDialog::Entry e{Date{}, on(30, 5, 2009), record, record};
  t.term.type("01/03/2009").press(keys::kEnd);
  ASSERT_TRUE(screen.edit(e));
  for (int row = 1; row <= 23; ++row)
    EXPECT_EQ(t.text(1, row, 80).find('#'), std::string::npos) << "row " << row;
  EXPECT_EQ(t.text(29, 1, 23), "ΔΙΑΦΟΡΕΣ  εκπαιδευτικού");
  t.term.type("Ν");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::another_period);
  EXPECT_FALSE(covered());  // the next period of the same employee: the screen stays
  t.term.press(keys::kEnd).type("o");
  ASSERT_TRUE(screen.edit(e));
  EXPECT_EQ(screen.next(), BackPayDialog::Next::close);
  EXPECT_TRUE(covered());
  t.term.press(keys::kEsc);
  EXPECT_FALSE(screen.edit(e));
  EXPECT_TRUE(covered());
}

TEST_F(BackPayScreenTest, TheContinueQuestion) {
  t.term.type("Ν");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::another_period);
  t.term.type("o");
  EXPECT_EQ(screen.next(), BackPayDialog::Next::close);
  t.term.press(keys::kEsc);
  EXPECT_EQ(screen.next(), BackPayDialog::Next::drop);
}

// A substitute's screen: his own record's fields, seven allowances a copy in the order of
// their items (no row for item 9), his nine-character register number whole. The entitled
// hazard allowance is mended from 30.00 to 45.00 and Right jumps to the received one, which
// stays; every other byte of both copies is the record's.
TEST(SubstituteBackPayScreen, TheSubstitutesFieldsAndTheirPlaces) {
  TestScreen t;
  const PayItemsCatalogue catalogue = subpay_catalogue(false);
  SubstituteBackPayScreen screen{t.screen, catalogue, StaffKind::teaching, 11};
  SubpayRecord record = SubpayRecord::new_record(2011);
  record.set_list_order(2);
  record.set_record_no(2);
  record.set_register_no("123456789");
  record.set_branch("ΠΕ70"_cp);
  record.set_family_allowance(50);
  record.set_hazard_allowance(30);
  record.set_special_education_allowance(12);
  SubstituteBackPayDialog::Entry e{Date{}, on(30, 11, 2011), record, record};
  t.term.type("01/10/2011").press({keys::kEnter, keys::kEnter});  // the end as offered
  for (int field = 2; field < 9; ++field) t.term.press(keys::kEnter);  // to the hazard allowance
  t.term.press({keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace,
                keys::kBackspace});
  t.term.type("45").press(keys::kRight).press(keys::kEnd);  // End from the received one
  ASSERT_TRUE(screen.edit(e));
  EXPECT_EQ(t.text(29, 1, 23), "ΔΙΑΦΟΡΕΣ  εκπαιδευτικού");
  EXPECT_EQ(t.text(16, 4, 1), "2");
  EXPECT_EQ(t.text(31, 4, 9), "123456789");
  EXPECT_EQ(t.text(53, 4, 1), "2");
  EXPECT_EQ(t.text(3, 6, 3), "Από");
  EXPECT_EQ(t.text(22, 6, 10), "01/10/2011");
  EXPECT_EQ(t.text(43, 6, 5), "Μέχρι");
  EXPECT_EQ(t.text(62, 6, 10), "30/11/2011");
  EXPECT_EQ(t.text(2, 8, 12), " Δικαιούται ");
  EXPECT_EQ(t.text(42, 8, 6), " Πήρε ");
  const char* labels[] = {"Κλάδος",          "Μισθ. Κλιμάκιο", "Είδος Κρατήσεων",
                          "ΟΙΚΟΓΕΝ. ΠΑΡΟΧΗ", "ΜΕΤΑΠΤΥΧΙΑΚΟ",   "ΠΡΟΣΩΠΙΚΗ ΔΙΑΦΟΡΑ",
                          "ΠΡΟΒΛ & ΠΑΡΑΜΕΘΟΡ", "ΑΝΘΥΓΙΕΙΝΟ",   "ΕΠΙΔΟΜΑ ΘΕΣΗΣ",
                          "ΣΤΕΛΕΧΩΝ ΕΚΠΑΙΔ."};
  for (int row = 0; row < 10; ++row) {
    const int width = static_cast<int>(utf8_to_cp737(labels[row]).size());
    EXPECT_EQ(t.text(3, 9 + row, width), labels[row]) << row;
    EXPECT_EQ(t.text(43, 9 + row, width), labels[row]) << row;
  }
  EXPECT_EQ(t.text(1, 19, 80), std::string(80, ' '));  // no eighth allowance
  EXPECT_EQ(t.text(22, 9, 6), "ΠΕ70  ");
  EXPECT_EQ(t.text(22, 12, 9), "    50.00");
  EXPECT_EQ(t.text(62, 12, 9), "    50.00");
  EXPECT_EQ(t.text(22, 16, 9), "    45.00");
  EXPECT_EQ(t.text(62, 16, 9), "    30.00");

  EXPECT_EQ(e.start, on(1, 10, 2011));
  EXPECT_EQ(e.end, on(30, 11, 2011));
  SubpayRecord entitled = record;
  entitled.set_hazard_allowance(45);
  EXPECT_EQ(e.entitled, entitled);
  EXPECT_EQ(e.received, record);
}

// A back-pay run in list mode to a file over two teachers of grade 10 in March 2010, for
// January and February: ΑΛΦΑ is entitled to grade 11, which pays less, ΒΗΤΑ to grade 9.
struct BackPayRunTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    std::filesystem::create_directories(ts.root / "xml");
    std::vector<EmployeeRecord> staff;
    for (const auto& [order, surname] : {std::pair{1, "ΑΛΦΑ"_cp}, std::pair{2, "ΒΗΤΑ"_cp}}) {
      EmployeeRecord r = EmployeeRecord::new_record();
      r.set_list_order(static_cast<std::uint16_t>(order));
      r.set_surname(surname);
      r.set_first_name("A");
      r.set_branch("ΠΕ70"_cp);
      r.set_pay_grade(10);
      staff.push_back(r);
    }
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), register_file_bytes(staff.size()));
    ts.session.run.pay_month = 3;
    ts.session.run.pay_year = 2010;
    auto& k = ts.t.term;
    k.press({keys::kEnter});                                   // list mode
    for (int i = 0; i < 6; ++i) k.press(keys::kDown);
    k.press(keys::kEnter);                                     // Αναδρομικά
    k.press({keys::kHome, keys::kEnter, keys::kEnter});        // to the file; Συνέχεια..
    k.type("1").press(keys::kEnter);                           // the service
  }
  // The employee at `position`, his period from 1/1/2010 to the end offered, the entitled
  // grade, closed with "Ο".
  void back_pay(int position, const char* grade) {
    auto& k = ts.t.term;
    k.press({keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace});
    k.type(std::to_string(position)).press(keys::kEnter);
    k.type("01/01/2010").press({keys::kEnter, keys::kEnter, keys::kEnter});
    k.press({keys::kBackspace, keys::kBackspace, keys::kBackspace}).type(grade).press(keys::kEnd);
    k.type("Ο");
  }
  TestSession ts;
};

// The differences of ΑΛΦΑ add up to less than nothing: the review shows them, the net below
// zero, with the message.
TEST_F(BackPayRunTest, ANegativeDifferenceIsShownOnTheReviewWithTheMessage) {
  back_pay(1, "11");
  EXPECT_THROW(payroll_lists(ts.session), OutOfKeys);  // the review waits for a key
  EXPECT_EQ(ts.t.text(1, 24, 72), "Οι διαφορές βγαίνουν αρνητικές: ο εργαζόμενος δεν μπαίνει στην κατάσταση");
  EXPECT_NE(ts.t.text(1, 3, 80).find(" Κ Ρ Α Τ Η Σ Ε Ι Σ "), std::string::npos);
  EXPECT_NE(ts.t.text(48, 21, 9).find('-'), std::string::npos) << ts.t.text(1, 21, 80);
}

// ΑΛΦΑ is left out of the list and of the XML file, and the run goes on with ΒΗΤΑ to its end.
TEST_F(BackPayRunTest, ANegativeDifferenceIsLeftOutAndTheRunGoesOn) {
  back_pay(1, "11");
  ts.t.term.press('x');  // the review of ΑΛΦΑ
  back_pay(2, "9");
  ts.t.term.press('x');  // the review of ΒΗΤΑ
  ts.t.term.press(keys::kEsc);  // no more employees
  ts.t.term.press('x');  // the run's summary
  payroll_lists(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
  const std::string list = cp737_to_utf8(read_whole_file(ts.in_folder("prints/SCH1.dia")));
  EXPECT_NE(list.find("ΒΗΤΑ"), std::string::npos) << list;
  EXPECT_EQ(list.find("ΑΛΦΑ"), std::string::npos) << list;
  std::string xml;
  for (const auto& entry : std::filesystem::directory_iterator(ts.root / "xml"))
    if (entry.path().extension() == ".xml") xml += read_whole_file(entry.path());
  EXPECT_NE(xml.find("ΒΗΤΑ"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("ΑΛΦΑ"), std::string::npos) << xml;
  StaffFile file = open_host_staff_file(ts.root / "sxoleia", "SCH1");
  EXPECT_EQ(file.read(0).pay_grade(), 10);  // ΑΛΦΑ keeps what he had
  EXPECT_EQ(file.read(1).pay_grade(), 9);   // ΒΗΤΑ holds his entitled data
}

}  // namespace
}  // namespace payroll

namespace payroll {
namespace {

// subpay's menu runs its back pay on the substitute's own screen: a teacher ΠΕ70 of
// 2011/12 paid grade 18 for October and November, entitled to grade 17 (53.20 paid with
// December, as the computation's own test works it out). His record then holds grade 17.
TEST(SubstituteBackPayRun, TheMenusSeventhKindOnTheSubstitutesScreen) {
  TestSession ts{Program::subpay};
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  std::filesystem::create_directories(ts.root / "xml");
  SubpayRecord s = SubpayRecord::new_record(2011);
  s.set_list_order(1);
  s.set_record_no(1);
  s.set_surname("ΓΑΜΜΑ"_cp);
  s.set_first_name("ΔΕΛΤΑ"_cp);
  s.set_branch("ΠΕ70"_cp);
  s.set_insurance_package(101);
  const std::string before(s.bytes().begin(), s.bytes().end());
  write_whole_file(ts.in_folder("SCH1.eap"), before);
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                   std::string(RegisterRecord::record_size(kSubpayItemCount), '\0'));
  ts.session.run.pay_month = 12;
  ts.session.run.pay_year = 2011;
  auto& k = ts.t.term;
  k.press(keys::kEnter);                                    // list mode
  for (int i = 0; i < 6; ++i) k.press(keys::kDown);
  k.press(keys::kEnter);                                    // Αναδρομικά
  k.press({keys::kHome, keys::kEnter, keys::kEnter});       // to the file; Συνέχεια..
  k.type("1").press(keys::kEnter);                          // the service
  k.press({keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kBackspace});
  k.type("1").press(keys::kEnter);                          // the substitute
  k.type("01/10/2011").press({keys::kEnter, keys::kEnter, keys::kEnter});  // to the grade
  k.press({keys::kBackspace, keys::kBackspace, keys::kBackspace}).type("17").press(keys::kEnd);
  k.type("Ο").press('x');                                   // closed, reviewed
  k.press(keys::kEsc).press('x');                           // no more; the run's summary
  payroll_lists(ts.session);
  EXPECT_EQ(k.keys_left(), 0u);
  const std::string list = cp737_to_utf8(read_whole_file(ts.in_folder("prints/SCH1.dia")));
  EXPECT_NE(list.find("│1  ΓΑΜΜΑ ΔΕΛΤΑ     │  80.00│"), std::string::npos) << list;
  EXPECT_NE(list.find("  53.20│"), std::string::npos) << list;
  std::string after = before;
  after[118] = 17;  // pay_grade
  EXPECT_EQ(read_whole_file(ts.in_folder("SCH1.eap")), after);
}

}  // namespace
}  // namespace payroll
