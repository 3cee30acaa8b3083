/*
 * Runs the service check command against a small installation written into a temporary folder and
 * compares its printed text and status. Each test writes the services list, an employee file and a
 * register under the same service code, since the command reads all three. The first test fixes
 * the exact table, the second the statuses of a failed job and of bad arguments.
 */
#include "commands/service_check_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/cp737.h"
#include "core/records/services_record_testing.h"
#include "platform/testing_temp_folder.h"
#include "reports/register/register_printouts_testing.h"
#include "store/services_table.h"
#include "store/staff_file.h"

namespace payroll {
namespace {

// Joins the cells without separators, since each two-character cell brings its own leading blank.
std::string cells(std::initializer_list<std::string_view> of_slots) {
  std::string row;
  for (std::string_view c : of_slots) row += c;
  return row;
}

// ΠΑΠΑΣ (names padded with blanks as the office's files hold them) with a sound January, a
// February whose deductions do not add up to their total, the Easter bonus and a difference
// posted three times in slot 21; ΝΙΚΑ with nothing. Slot 20 always counts as written.
TEST(ServiceCheckCommand, PrintsTheServiceCheckAsTheScreenShowsIt) {
  testing::TempFolder root;
  ServicesRecord card;
  card.set_title("ΣΧΟΛΕΙΟ"_cp);
  card.set_file_name("SCH1");
  ServicesTable table;
  table.append(padded_as_the_card_leaves_it(card));
  root.write("sxoleia/sxoleia.dat", table.file_bytes());
  EmployeeRecord papas = testing::person("ΠΑΠΑΣ               ", "ΝΙΚΟΣ         ");
  EmployeeRecord nika = testing::person("ΝΙΚΑ                ", "ΜΑΡΙΑ         ");
  root.write("sxoleia/SCH1.eap", employee_file_bytes(std::vector{papas, nika}));
  RegisterRecord first;
  // Slot 1 balances: 1000 in item 14 less 100 in item 41 leaves the 900 of item 42. Slot 2 repeats
  // those three totals without items 0 and 15, so its cell is expected as " ?".
  testing::post(first, 1, {{0, 1000}, {14, 1000}, {15, 100}, {41, 100}, {42, 900}});
  testing::post(first, 2, {{14, 1000}, {41, 100}, {42, 900}});
  // Slot 13 has no deductions, so items 0, 14 and 42 are all 400 and the thirteenth cell shows its
  // letter.
  testing::post(first, 13, {{0, 400}, {14, 400}, {42, 400}});
  first.set_slot_mark(21, 3);
  const RegisterRecord second;
  std::string mtr;
  // Records go into the file in the order of the employees, because the report pairs them by
  // position.
  for (const RegisterRecord& r : {first, second}) mtr.append(r.bytes().begin(), r.bytes().end());
  root.write("sxoleia/mhtr/SCH1.mtr", mtr);

  std::ostringstream out, err;
  // The code is typed in small letters although the card holds SCH1, so the lookup must ignore
  // case.
  ASSERT_EQ(run_service_check_command({"--service", "sch1"}, Program::permpay, root.path(), out, err), 0)
      << err.str();
  const std::string none = " _";
  const std::string expected =
      "α/α   Ονοματεπώνυμο                  Μήνες           Δώρα  Υπερ.   Διαφορές\n" +
      std::string(28, ' ') + "┌─────────────────────┐ ┌───┐ ┌─────┐ ┌─────────┐\n" +
      "  1  ΠΑΠΑΣ ΝΙΚΟΣ           " +
      cells({" Ι", " ?", none, none, none, none, none, none, none, none, none, none,  // months
             " Π", none, none,                                                       // bonuses
             none, none, none, none,                                                 // 16 to 19
             " 0", " 3", none, none, none, none}) +                                  // 20 to 25
      "\n" + "  2  ΝΙΚΑ ΜΑΡΙΑ            " +
      cells({none, none, none, none, none, none, none, none, none, none, none, none, none, none, none,
             none, none, none, none, " 0", none, none, none, none, none}) +
      "\n";
  EXPECT_EQ(out.str(), expected);
}

TEST(ServiceCheckCommand, AShortRegisterFailsTheJobAndPrintsNothing) {
  testing::TempFolder root;
  ServicesRecord card;
  card.set_file_name("SCH1");
  ServicesTable table;
  table.append(card);
  root.write("sxoleia/sxoleia.dat", table.file_bytes());
  root.write("sxoleia/SCH1.eap", employee_file_bytes(std::vector{testing::person("Α", "Β")}));
  root.write("sxoleia/mhtr/SCH1.mtr", register_file_bytes(2));  // one record more than employees
  std::ostringstream out, err;
  EXPECT_EQ(run_service_check_command({"--service", "SCH1"}, Program::permpay, root.path(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("--service-check: "), std::string::npos);
  // Without the required --service the status is 2, for bad arguments, not the 1 of a job that
  // failed on its files.
  EXPECT_EQ(run_service_check_command({}, Program::permpay, root.path(), out, err), 2);
}

}  // namespace
}  // namespace payroll
