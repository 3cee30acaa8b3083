/*
 * Runs tax_files against a scripted terminal: a test queues keystrokes, starts the operation, then
 * reads screen cells or the files it left. The fixture supplies one service with two employees, a
 * register with one record for each, payroll year 2010 and a clock fixed at 5/2/2010. When the
 * queue is empty the next key request throws OutOfKeys, and several tests use that to stop on a
 * screen while it is still showing. A run that is to return normally must therefore also have keys
 * for the summary and for Esc out of the menu.
 */
#include "screens/tax_files_operation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "platform/keys.h"
#include "shell/session_testing.h"
#include "store/staff_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kHome;

// The name is the same for everybody, so the tests tell employees apart by tax number and list
// order.
EmployeeRecord teacher(std::uint16_t order, std::string_view tax_id) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_tax_id(tax_id);
  r.set_surname("ΠΑΠΑΣ"_cp);
  r.set_first_name("ΝΙΚΟΣ"_cp);
  return r;
}

struct TaxFilesTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    const std::vector<EmployeeRecord> staff = {teacher(1, "111111111"), teacher(2, "222222222")};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    RegisterRecord first;
    first.set_slot_mark(1, 1);
    first.set_amount(1, 14, 1000.00);
    // Register records follow the order of the staff file: the first employee has 1000.00, the
    // second a record with nothing in it.
    const std::string empty = register_file_bytes(1);
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                     std::string(first.bytes().begin(), first.bytes().end()) + empty);
    // The year files are made for the payroll year minus 1, here 2009.
    ts.session.run.pay_year = 2010;
  }
  void run() { tax_files(ts.session, clock); }
  std::string file(const std::filesystem::path& p) { return read_whole_file(p); }

  TestSession ts;
  FixedClock clock{Date{5, 2, 2010}};
};

TEST_F(TaxFilesTest, YearFileOfAllIntoTheRootOfDriveC) {
  auto& term = ts.t.term;
  term.press({kDown, kEnter});       // " Αρχείο Βεβ. Αποδ. έτους "
  term.type("1").press(kEnter);      // the service
  term.press(kEnter);                // Συνέχεια.. : all, c:\SCH1
  // The file is already written when the summary asks for its key, so its contents can be checked
  // after the throw.
  EXPECT_THROW(run(), OutOfKeys);    // the run's summary waits for a key
  EXPECT_EQ(ts.t.text(23, 9, 20), "Εργαζόμενοι     : 2 ");
  EXPECT_EQ(ts.t.text(23, 10, 7), "Αρχεία:");
  // The screen shows the DOS path on drive C, while on disk the same file lies directly under the
  // session's root.
  EXPECT_EQ(ts.t.text(23, 11, 14), "  C:\\SCH1.txt ");
  const std::string t = file(ts.root / "SCH1.txt");
  EXPECT_TRUE(t.starts_with("111111111\t"));
  // Amounts have a decimal comma and are padded on the left: 1000.00 takes nine characters, two of
  // them blanks.
  EXPECT_NE(t.find("\t10\t  1000,00\t"), std::string::npos);
  // The second employee gets a line although his register record is empty.
  EXPECT_NE(t.find("\r\n222222222\t"), std::string::npos);
}

TEST_F(TaxFilesTest, FmyFileWithATwoDigitYear) {
  auto& term = ts.t.term;
  term.press({kDown, kDown, kEnter});
  term.type("1").press(kEnter);
  term.press(kEnter);
  term.type("9").press(kEnter);      // " Ετος  : " 9 is 2009
  term.press(kEnter);                // the summary
  term.press(kEsc);
  run();
  const std::string t = file(ts.root / "SCH1.fmy");
  // The size must match exactly: five records of 172 bytes, 860 in all, so the second record
  // starts at offset 172.
  ASSERT_EQ(t.size(), 5u * 172);
  // The digits after the blanks are the clock's date, 5/2/2010 as 20100205, followed by the year
  // of the earnings, 2009.
  EXPECT_TRUE(t.starts_with("0JL10    201002052009"));
  EXPECT_EQ(t.substr(172, 5), "12009");
}

// Enter alone takes the offered year, 2010 - 1 = 2009, so the file begins just as it does when the
// year is typed.
TEST_F(TaxFilesTest, YearOfferedIsLastYear) {
  auto& term = ts.t.term;
  term.press({kDown, kDown, kEnter});
  term.type("1").press(kEnter);
  term.press(kEnter);
  term.press(kEnter);                // the year as offered
  term.press(kEnter);                // the summary
  term.press(kEsc);
  run();
  EXPECT_TRUE(file(ts.root / "SCH1.fmy").starts_with("0JL10    201002052009"));
}

// The second employee paid back more than he was paid: the ΦΜΥ file cannot hold his year.
TEST_F(TaxFilesTest, FmyFileRefusedForANegativeYearNamesTheEmployeeAndWritesNothing) {
  RegisterRecord negative;
  // The negative record comes after an empty one, so it belongs to the second employee, the one
  // the message must name as number 2.
  negative.set_amount(21, 14, -1.00);
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                   register_file_bytes(1) + std::string(negative.bytes().begin(), negative.bytes().end()));
  auto& term = ts.t.term;
  term.press({kDown, kDown, kEnter});
  term.type("1").press(kEnter);
  term.press(kEnter);
  term.press(kEnter);                // the year as offered
  EXPECT_THROW(run(), OutOfKeys);    // waiting for a key under the message
  EXPECT_EQ(ts.t.text(2, 24, 43), "Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ ΝΙΚΟΣ  ");
  EXPECT_FALSE(std::filesystem::exists(ts.root / "SCH1.fmy"));

  // The first run ended with an exception, so the second starts again at the menu and needs the
  // whole path of keys once more.
  term.press({kDown, kDown, kEnter}).type("1").press(kEnter).press(kEnter).press(kEnter);
  term.press(kEnter);                // the key: the menu comes back
  term.press(kEsc);
  run();
  EXPECT_FALSE(std::filesystem::exists(ts.root / "SCH1.fmy"));
  // Looks for an abandoned temporary file too, since a refusal must come before anything is begun
  // on disk. Only the root itself is listed, not its subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(ts.root))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

TEST_F(TaxFilesTest, MonthFileOfPickedEmployeesAsksTheSlotEachTime) {
  auto& term = ts.t.term;
  term.press(kEnter);                // " Αρχείο Βεβ. Αποδ. μήνα  "
  term.type("1").press(kEnter);
  // Home goes to the first line of the dialog and Enter switches it. The next Enter already lands
  // on the line that continues, so no arrow keys are needed in between.
  term.press({kHome, kEnter});       // Κατάσταση: Ολων -> Ορισμένων
  term.press(kEnter);                // Συνέχεια..
  // The slot is asked once before the first employee and again after each number, so this script
  // answers it three times.
  term.type("1").press(kEnter);      // slot 1
  term.type("2").press(kEnter);      // employee 2: slot 1 empty, no line
  term.press(kEnter);                // slot 1 as offered
  term.type("1").press(kEnter);      // employee 1
  term.press(kEnter);
  term.press(kEsc);                  // no more employees
  term.press(kEnter);                // the summary
  term.press(kEsc);                  // leaves the menu
  run();
  const std::string t = file(ts.in_folder("prints/SCH1.txt"));
  // The first line is the headings. The text right after its line end must belong to employee 1,
  // which shows that the empty slot of employee 2 left no blank line behind.
  const std::size_t heading_end = t.find("\r\n");
  ASSERT_NE(heading_end, std::string::npos);
  EXPECT_TRUE(t.starts_with("ΑΦΜ\t"_cp));
  EXPECT_EQ(t.find("222222222"), std::string::npos);
  EXPECT_TRUE(t.substr(heading_end + 2).starts_with("111111111\t"));
  EXPECT_TRUE(t.ends_with("\t1\r\n"));
}

TEST_F(TaxFilesTest, FileNameAsTypedAndEscLeavesNoFile) {
  auto& term = ts.t.term;
  term.press({kDown, kEnter});
  term.type("1").press(kEnter);
  // The year file's dialog has no headings line, so one step down from the top is the file name.
  term.press({kHome, kDown, kEnter}).type("c:\\TAX2009").press(kEnter);  // " Ονομα αρχείου : "
  term.press(kEnter);
  term.press(kEnter);                // the summary
  // The menu comes back on the item used last, so Enter alone chooses the year file again.
  term.press(kEnter);                // the menu offers the year file again
  term.type("1").press(kEnter);
  term.press(kEsc);                  // Esc in its dialog
  term.press(kEsc);
  run();
  // The typed name had no extension; .txt is added to it.
  EXPECT_TRUE(std::filesystem::exists(ts.root / "TAX2009.txt"));
  // Neither default name may appear: not the year file's in the root, nor the month file's in the
  // prints folder.
  EXPECT_FALSE(std::filesystem::exists(ts.root / "SCH1.txt"));
  EXPECT_FALSE(std::filesystem::exists(ts.in_folder("prints/SCH1.txt")));
}

// Both records are the same, so the tax number cannot show which one was picked; the test relies
// on the count of lines to show that only one was written.
TEST(TaxFilesSubstitutes, PickedByNumberWithTheDaysOfLastYear) {
  TestSession ts(Program::subpay);
  ts.write_services({"ΑΝΑΠΛΗΡΩΤΕΣ"_cp});
  SubpayRecord r = SubpayRecord::new_record(2009);  // 1/9/2009 to 21/6/2010
  r.set_list_order(1);
  r.set_tax_id("333333333");
  write_whole_file(ts.in_folder("SCH1.eap"), std::string(r.bytes().begin(), r.bytes().end()) +
                                                 std::string(r.bytes().begin(), r.bytes().end()));
  const RegisterRecord empty(kSubpayItemCount);
  // One zeroed register record for each of the two employees, so that number 2 has a record to
  // read.
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(2 * empty.bytes().size(), '\0'));
  ts.session.run.pay_year = 2010;
  auto& term = ts.t.term;
  term.press({kDown, kEnter});
  term.type("1").press(kEnter);
  term.press({kHome, kEnter}).press(kEnter);  // Ορισμένων
  term.type("2").press(kEnter);               // "Δώσε τον α/α του εκπαιδευτικού "
  term.press(kEsc).press(kEnter).press(kEsc);  // no more; the summary; the menu
  FixedClock clock{Date{5, 2, 2010}};
  tax_files(ts.session, clock);
  const std::string t = read_whole_file(ts.root / "SCH1.txt");
  EXPECT_TRUE(t.starts_with("333333333\t"));
  // Only the days that fall in 2009 count, 30 + 31 + 30 + 31 = 122; the part of the contract in
  // 2010 is left out.
  EXPECT_TRUE(t.ends_with("\t \t122\t0\t0\r\n")) << t;  // 30 days of September, 92 after
  // A single line end means one employee and no headings line.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1);
}

// The screens as far as the keys go: the menu, the month file's dialog, the slot question.
TEST_F(TaxFilesTest, MenuDialogAndSlotQuestionOnTheScreen) {
  auto& term = ts.t.term;
  // No keys are queued, so the run stops at the menu as first drawn. Each later run begins at the
  // menu again, which is why the keys are repeated and extended.
  EXPECT_THROW(run(), OutOfKeys);
  EXPECT_EQ(ts.t.text(41, 13, 25), " Αρχείο Βεβ. Αποδ. μήνα  ");
  EXPECT_EQ(ts.t.text(41, 15, 25), " Αρχείο ΦΜΥ για ΓΓΠΣ     ");

  term.press(kEnter).type("1").press(kEnter);
  EXPECT_THROW(run(), OutOfKeys);
  EXPECT_EQ(ts.t.text(11, 9, 22), " Κατάσταση     : Ολων ");
  EXPECT_EQ(ts.t.text(11, 10, 21), " Κεφαλίδες     : ναι ");
  EXPECT_EQ(ts.t.text(11, 11, 29), " Ονομα αρχείου : PRINTS\\SCH1 ");
  EXPECT_EQ(ts.t.text(11, 12, 11), " Συνέχεια..");

  term.press(kEnter).type("1").press(kEnter).press(kEnter);
  EXPECT_THROW(run(), OutOfKeys);
  EXPECT_EQ(ts.t.text(1, 24, 28), "Αριθμός Εγγραφής  (1 - 25)  ");
}

}  // namespace
}  // namespace payroll
