/*
 * Runs the file comparison against small installations written into a temporary folder and checks
 * its status and both streams. The first test compares the whole printed page for permpay; the
 * second checks for subpay that a failed job leaves standard output empty and that an unknown flag
 * has a status of its own.
 */
#include "commands/check_files_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/cp737.h"
#include "core/records/services_record_testing.h"
#include "platform/testing_temp_folder.h"
#include "store/services_table.h"
#include "store/staff_file.h"

namespace payroll {
namespace {

// 21 services as the card leaves them (texts padded with blanks): SCH1 with two live
// employees and a deleted one, SCH2 with one more employee record than register records,
// the rest without files. The 21st goes to the second column, beside the first.
TEST(CheckFilesCommand, PrintsTheComparisonAsTheScreenShowsIt) {
  testing::TempFolder root;
  ServicesTable table;
  for (int i = 1; i <= 21; ++i) {
    ServicesRecord r;
    r.set_title(std::string("ΣΧΟΛΕΙΟ "_cp) + std::to_string(i));
    r.set_file_name("SCH" + std::to_string(i));
    table.append(padded_as_the_card_leaves_it(r));
  }
  root.write("sxoleia/sxoleia.dat", table.file_bytes());
  EmployeeRecord live = EmployeeRecord::new_record();
  // The list order is what sets a live record apart here: the one left as new_record() made it is
  // expected among the deleted.
  live.set_list_order(1);
  const EmployeeRecord deleted = EmployeeRecord::new_record();
  root.write("sxoleia/SCH1.eap", employee_file_bytes(std::vector{live, deleted, live}));
  root.write("sxoleia/mhtr/SCH1.mtr", register_file_bytes(3));
  root.write("sxoleia/SCH2.eap", employee_file_bytes(std::vector{live, live}));
  root.write("sxoleia/mhtr/SCH2.mtr", register_file_bytes(1));
  std::ostringstream out, err;
  ASSERT_EQ(run_check_files_command({}, Program::permpay, root.path(), out, err), 0) << err.str();
  std::string expected =
      "    Ονομα υπηρεσίας      Δ      Ονομα υπηρεσίας     Δ    Ονομα υπηρεσίας\n";
  // The rule is built by appending, because "─" takes several bytes in UTF-8 and cannot be a fill
  // character.
  for (int i = 0; i < 80; ++i) expected += "─";
  expected += "\n";
  //           title (20)           active deleted    the 21st at column 27
  expected += "ΣΧΟΛΕΙΟ 1             2 1 ΣΧΟΛΕΙΟ 21          ---\n";
  expected += "ΣΧΟΛΕΙΟ 2             2\n";
  for (int i = 3; i <= 20; ++i) {
    std::string title = "ΣΧΟΛΕΙΟ " + std::to_string(i);
    // The title's width is given by hand, as size() would count UTF-8 bytes: "ΣΧΟΛΕΙΟ 3" has 9
    // characters and gets 11 blanks, "ΣΧΟΛΕΙΟ 10" has 10 and gets 10.
    expected += title + std::string(20 - (i < 10 ? 9 : 10), ' ') + "---\n";
  }
  expected += "ΣΧΟΛΕΙΟ 2 2 - 1\n";
  // The 4 are the live employees alone, two in SCH1 and two in SCH2; the deleted one is not in the
  // total.
  expected += "Το αρχείο των υπηρεσιών περιέχει 21 υπηρεσίες με    4 εκπαιδευτικούς\n";
  EXPECT_EQ(out.str(), expected);
}

TEST(CheckFilesCommand, ARegisterMissingBesideItsEmployeeFileFailsTheJobAndPrintsNothing) {
  testing::TempFolder root;
  ServicesTable table;
  ServicesRecord r;
  r.set_title("ΣΧΟΛΕΙΟ"_cp);
  r.set_file_name("SCH1");
  table.append(r);
  root.write("anapl/sxoleia.dat", table.file_bytes());
  // One whole subpay record of 400 bytes, so the employee file itself is readable and the register
  // is what fails.
  root.write("anapl/SCH1.eap", std::string(400, '\0'));
  root.make_folders("anapl/mhtr");
  std::ostringstream out, err;
  EXPECT_EQ(run_check_files_command({}, Program::subpay, root.path(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("SCH1.mtr"), std::string::npos) << err.str();
  EXPECT_EQ(run_check_files_command({"--everything"}, Program::subpay, root.path(), out, err), 2);
}

}  // namespace
}  // namespace payroll
