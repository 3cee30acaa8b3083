/*
 * Calls the command as the batch shell would, on a session folder with one service of two
 * employees, and checks the exit code, both streams and the files left on disk. The clock is
 * fixed, because the default year and the ΦΜΥ header depend on today. Each run() starts with empty
 * streams, so a check sees the last run only.
 */
#include "reports/tax_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "platform/testing_write_protect.h"
#include "shell/session_testing.h"
#include "shell/staff_file.h"

namespace payroll {
namespace {

EmployeeRecord teacher(std::uint16_t order, std::string_view tax_id) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(order);
  r.set_tax_id(tax_id);
  r.set_surname("ΠΑΠΑΣ"_cp);
  return r;
}

struct TaxCommandTest : ::testing::Test {
  void SetUp() override {
    ts.write_services({"ΠΡΩΤΟ"_cp});
    const std::vector<EmployeeRecord> staff = {teacher(1, "111111111"), teacher(2, "222222222")};
    write_whole_file(ts.in_folder("SCH1.eap"), employee_file_bytes(staff));
    RegisterRecord first;
    first.set_slot_mark(4, 1);
    first.set_amount(4, 14, 1000.00);
    // The second employee gets an empty register record, which keeps the two files equally long
    // and leaves him without a line in any month file.
    write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                     std::string(first.bytes().begin(), first.bytes().end()) + register_file_bytes(1));
  }
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return run_tax_command(args, Program::permpay, ts.root, out, err, clock);
  }
  TestSession ts;
  FixedClock clock{Date{5, 2, 2010}};
  std::ostringstream out, err;
};

TEST_F(TaxCommandTest, FmyFileOfTheYearBeforeByDefault) {
  // The code is typed in small letters and still found, and the file takes the name from the
  // services list. With today in February 2010 the year is 2009.
  ASSERT_EQ(run({"fmy", "--service", "sch1"}), 0) << err.str();
  const std::string t = read_whole_file(ts.root / "SCH1.fmy");
  ASSERT_EQ(t.size(), 5u * 172);
  EXPECT_TRUE(t.starts_with("0JL10    201002052009"));
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : 2\nΑρχεία:\n  C:\\SCH1.fmy\n");
}

TEST_F(TaxCommandTest, ReadsFilesThatCannotBeWritten) {
  ASSERT_EQ(run({"fmy", "--service", "SCH1"}), 0) << err.str();
  const std::string from_open_files = read_whole_file(ts.root / "SCH1.fmy");
  // The first output is removed, so the file compared below can only come from the second run.
  std::filesystem::remove(ts.root / "SCH1.fmy");
  const testing::WriteProtectedFile eap(ts.in_folder("SCH1.eap").string());
  const testing::WriteProtectedFile mtr(ts.in_folder("mhtr/SCH1.mtr").string());
  // The protection may not hold for the user running the tests; the run would then prove nothing,
  // so the test is skipped.
  if (!eap.holds() || !mtr.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  ASSERT_EQ(run({"fmy", "--service", "SCH1"}), 0) << err.str();
  EXPECT_EQ(read_whole_file(ts.root / "SCH1.fmy"), from_open_files);
}

TEST_F(TaxCommandTest, MonthFileOfChosenPositionsUnderAGivenName) {
  ASSERT_EQ(run({"month", "--service", "SCH1", "--slot", "4", "--no-headings", "--positions", "2,1",
                 "--name", "PRINTS\\APRIL"}),
            0)
      << err.str();
  // Without --admin the name is looked up from the teaching folder, whereas the default ΦΜΥ name
  // goes to the root of C:.
  const std::string t = read_whole_file(ts.in_folder("prints/APRIL.txt"));
  EXPECT_TRUE(t.starts_with("111111111\t"));  // employee 2 has nothing in slot 4
  EXPECT_EQ(t.find("222222222"), std::string::npos);
  EXPECT_TRUE(t.ends_with("\t4\r\n"));
}

TEST_F(TaxCommandTest, BadArgumentsWriteNothing) {
  // Each case has to stop before a file is created. Slot 26 is past the last slot and is refused
  // although the year file has no use for a slot.
  const std::vector<std::vector<std::string>> cases = {
      {"month", "--service", "SCH1"},                        // no slot
      {"--service", "SCH1"},                                 // no file
      {"year", "--service", "NONE"},                         // no such service
      {"year", "--service", "SCH1", "--positions", "3"},     // past the last employee
      {"year", "--service", "SCH1", "--slot", "26"},
      {"year", "fmy", "--service", "SCH1"},
      {"year", "--service", "SCH1", "--colour", "red"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(run(args), 2) << args[0] << " " << args[1];
    EXPECT_NE(err.str().find("usage:"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(ts.root / "SCH1.txt"));
}

// The second employee paid back more than he was paid (slot 21): the year file takes it, the
// ΦΜΥ file, whose fields have no sign, is refused naming him, and no file is left.
TEST_F(TaxCommandTest, NegativeYearGoesIntoTheTextFileAndStopsTheFmyFile) {
  RegisterRecord negative;
  negative.set_amount(21, 14, -1.00);
  // The order of the records is turned round: the first employee now has the empty one, the second
  // the negative one.
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"),
                   register_file_bytes(1) + std::string(negative.bytes().begin(), negative.bytes().end()));
  ASSERT_EQ(run({"year", "--service", "SCH1"}), 0) << err.str();
  // The gross of -1.00 is padded to nine characters with its sign.
  EXPECT_NE(read_whole_file(ts.root / "SCH1.txt").find("\t10\t    -1,00\t"), std::string::npos);

  // The code is 1 and not 2, because the arguments are in order and it is the data that is
  // refused; no usage text follows the message.
  EXPECT_EQ(run({"fmy", "--service", "SCH1"}), 1);
  EXPECT_EQ(err.str(), "--tax-file: Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(ts.root / "SCH1.fmy"));
  // Also looks for temporary files, which a run stopped halfway could leave in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(ts.root))
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

}  // namespace
}  // namespace payroll
