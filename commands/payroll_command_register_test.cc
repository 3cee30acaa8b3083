// The payroll lists printed again from the register (--from-register) against the run that
// posted them, in the demo office with one engineer more, whose ΤΣΜΕΔΕ and ΤΕΑΔΥ employer
// shares the payment-authority file sends one by one.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "core/base/cp737.h"
#include "core/records/register_record.h"
#include "platform/testing_temp_folder.h"
#include "store/demo_staff.h"
#include "store/staff_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

struct FromRegisterTest : ::testing::Test {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string(), "--demo"}, Program::permpay, ignored, ignored), 0);
    std::vector<EmployeeRecord> staff = demo_staff(StaffKind::teaching, 0);
    EmployeeRecord engineer = staff.front();
    engineer.set_list_order(static_cast<std::uint16_t>(staff.size() + 1));
    engineer.set_record_no(static_cast<std::uint16_t>(staff.size() + 1));
    engineer.set_surname("ΜΗΧΑΝΙΚΟΣ"_cp);
    engineer.set_deduction_kind(4);  // ΤΣΜΕΔΕ in full, with its employer shares
    engineer.set_teady_member(true);
    engineer.set_teach_member(false);
    staff.push_back(engineer);
    write_whole_file(folder() / "DIM1VOL.eap", employee_file_bytes(staff));
    write_whole_file(folder() / "mhtr" / "DIM1VOL.mtr", register_file_bytes(staff.size()));
  }
  fs::path folder() const { return root / "sxoleia"; }

  int run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    const std::vector<std::string> service = {"--service", "DIM1VOL", "--month", "3", "--year", "2026"};
    args.insert(args.begin(), service.begin(), service.end());
    return run_payroll_command(args, Program::permpay, root, out, err);
  }
  // Every file of prints\ and xml\, by name, each folder emptied after.
  std::map<std::string, std::string> take_files() {
    std::map<std::string, std::string> files;
    for (const fs::path& dir : {folder() / "prints", root / "xml"}) {
      for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = read_whole_file(entry.path());
      fs::remove_all(dir);
      fs::create_directory(dir);
    }
    return files;
  }
  std::string register_bytes() { return read_whole_file(folder() / "mhtr" / "DIM1VOL.mtr"); }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
};

// Each of these kinds' slots holds every amount its list prints and sends: the reprint is
// the run's list and XML file byte for byte, writes no bank list file and posts nothing.
TEST_F(FromRegisterTest, AMonthPrintedAgainIsTheListAndTheFileOfItsRun) {
  const std::vector<std::vector<std::string>> kinds = {
      {}, {"--quarterly"}, {"--bonus", "christmas"}, {"--kind", "overtime", "--hours", "7.5"},
      {"--kind", "special-fees"}};
  for (const std::vector<std::string>& kind : kinds) {
    const std::string label = kind.empty() ? "regular" : kind.front() + " " + kind.back();
    std::vector<std::string> posted = kind;
    posted.push_back("--post");
    ASSERT_EQ(run(posted), 0) << label << err.str();
    std::map<std::string, std::string> original = take_files();
    const std::string posted_register = register_bytes();
    const auto bank_list = original.find("DIM1VOL.el1");
    ASSERT_NE(bank_list, original.end()) << label;
    original.erase(bank_list);
    if (kind.empty()) {  // the engineer's pension share is sent on its own line
      bool pension_share_sent = false;
      for (const auto& [name, bytes] : original)
        pension_share_sent = pension_share_sent || bytes.find("<et code=\"4033500\"") != std::string::npos;
      EXPECT_TRUE(pension_share_sent);
    }

    std::vector<std::string> again = kind;
    again.push_back("--from-register");
    ASSERT_EQ(run(again), 0) << label << err.str();
    const std::map<std::string, std::string> reprinted = take_files();
    EXPECT_EQ(reprinted.size(), original.size()) << label;  // the list and its XML, no bank list
    for (const auto& [name, bytes] : original) {
      ASSERT_TRUE(reprinted.contains(name)) << label << ": " << name;
      EXPECT_TRUE(reprinted.at(name) == bytes) << label << ": " << name << " differs";
    }
    EXPECT_TRUE(register_bytes() == posted_register) << label;
  }
}

// The amounts are read, not computed: a monthly tax changed after the month was posted
// leaves the reprinted list as it was, while a run computed now withholds the new tax.
TEST_F(FromRegisterTest, TheAmountsAreTheSlotsNotTheRecordsOfToday) {
  ASSERT_EQ(run({"--post"}), 0) << err.str();
  const std::string list = take_files().at("DIM1VOL.mis");
  std::string bytes = read_whole_file(folder() / "DIM1VOL.eap");
  EmployeeRecord first(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), 514));
  first.set_income_tax(first.income_tax() + 10);
  bytes.replace(0, 514, reinterpret_cast<const char*>(first.bytes().data()), 514);
  write_whole_file(folder() / "DIM1VOL.eap", bytes);

  ASSERT_EQ(run({"--from-register"}), 0) << err.str();
  EXPECT_TRUE(take_files().at("DIM1VOL.mis") == list);
  ASSERT_EQ(run({}), 0) << err.str();
  EXPECT_FALSE(take_files().at("DIM1VOL.mis") == list);
}

TEST_F(FromRegisterTest, AMonthNeverPostedListsNobodyAndTheFlagsItRefuses) {
  ASSERT_EQ(run({"--from-register"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Δεν υπάρχουν εργαζόμενοι για πληρωμή\n");
  EXPECT_TRUE(take_files().empty());

  EXPECT_EQ(run({"--from-register", "--post"}), 2);
  EXPECT_NE(err.str().find("--from-register never posts"), std::string::npos) << err.str();
  EXPECT_EQ(run({"--from-register", "--kind", "yearly-increase"}), 2);
  EXPECT_NE(err.str().find("the register keeps no list of this kind"), std::string::npos);
}

// A register real that decodes past what a column holds (exponent 255) stops the list at
// its employee, with nothing left behind.
TEST_F(FromRegisterTest, ADamagedSlotStopsTheListAtItsEmployee) {
  ASSERT_EQ(run({"--post"}), 0) << err.str();
  take_files();
  std::string bytes = register_bytes();
  const std::size_t basic_salary_of_march = 2 * RegisterRecord::slot_size(kPermpayItemCount) + 1;
  bytes.replace(basic_salary_of_march, 6, std::string("\xFF\0\0\0\0\x7F", 6));
  write_whole_file(folder() / "mhtr" / "DIM1VOL.mtr", bytes);
  EXPECT_EQ(run({"--from-register"}), 1);
  EXPECT_TRUE(err.str().starts_with("--payroll: Κάποια πράξη δημιούργησε υπερχείληση (205): α/α 1 "))
      << err.str();
  EXPECT_TRUE(take_files().empty());
}

}  // namespace
}  // namespace payroll
