// The payment authority's files of the demo office, fed to xmllint: every list kind that
// writes one, every month, both staff kinds, through the batch payroll command.
#include <gtest/gtest.h>

#include <sstream>

#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "core/base/cp737.h"
#include "exports/xml_testing.h"
#include "platform/testing_temp_folder.h"
#include "store/demo_staff.h"
#include "store/staff_file.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

// The demo staff of a service with one employee more, as an office's file may hold him: a
// ΤΕΑΔΥ loan whose code begins with Greek letters and a control byte in his surname.
void add_odd_employee(const fs::path& folder, const std::string& code, StaffKind kind) {
  std::vector<EmployeeRecord> staff = demo_staff(kind, 0);
  EmployeeRecord odd = staff.front();
  odd.set_list_order(static_cast<std::uint16_t>(staff.size() + 1));
  odd.set_record_no(static_cast<std::uint16_t>(staff.size() + 1));
  odd.set_surname("ΚΑΡΑ\x01ΓΙΑΝΝΗΣ"_cp);
  odd.set_teady_member(true);
  odd.set_loan(LoanSlot::teady, {80, {30, 12, 2030}, std::string("ΤΕ193757"_cp)});
  staff.push_back(odd);
  write_whole_file(folder / (code + ".eap"), employee_file_bytes(staff));
  write_whole_file(folder / "mhtr" / (code + ".mtr"), register_file_bytes(staff.size()));
}

struct ListRunArguments {
  std::string what;  // the list kind's arguments
  int month;
  int year;
};

std::vector<ListRunArguments> every_list() {
  std::vector<ListRunArguments> runs;
  for (int month = 1; month <= 12; ++month) {
    runs.push_back({"", month, 2025});
    runs.push_back({"--kind overtime --hours 7.5 --title ΩΡΕΣ&ΣΑΒΒΑΤΑ", month, 2025});
    // 2009 is a year whose rules raise the teachers' pay.
    runs.push_back({"--kind yearly-increase", month, 2009});
  }
  runs.push_back({"--bonus easter", 4, 2025});
  runs.push_back({"--bonus leave", 7, 2025});
  runs.push_back({"--bonus christmas", 12, 2025});
  return runs;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

TEST(PayrollCommandXml, EveryFileOfTheDemoOfficeIsWellFormed) {
  testing::TempFolder temp;
  const fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
  ASSERT_EQ(init_installation({root.string(), "--demo"}, Program::permpay, out, err), 0) << err.str();
  add_odd_employee(root / "sxoleia", "DIM1VOL", StaffKind::teaching);
  add_odd_employee(root / "dioik", "DIOIKVOL", StaffKind::administrative);

  struct Staff {
    std::string service;
    std::string folder;
    std::vector<std::string> flags;
  };
  const Staff staff_kinds[] = {{"DIM1VOL", "sxoleia", {}}, {"DIOIKVOL", "dioik", {"--admin"}}};
  int odd_loans_seen = 0;
  for (const Staff& staff : staff_kinds) {
    for (const ListRunArguments& run : every_list()) {
      const std::string label = staff.service + " " + run.what + " " + std::to_string(run.month) +
                                "/" + std::to_string(run.year);
      fs::remove_all(root / "xml");
      fs::create_directory(root / "xml");
      fs::remove_all(root / staff.folder / "prints");  // a fresh bank list name each time
      fs::create_directory(root / staff.folder / "prints");
      std::vector<std::string> args = {"--service", staff.service, "--month",
                                       std::to_string(run.month), "--year", std::to_string(run.year)};
      for (const std::string& w : words(run.what)) args.push_back(w);
      args.insert(args.end(), staff.flags.begin(), staff.flags.end());
      out.str("");
      err.str("");
      ASSERT_EQ(run_payroll_command(args, Program::permpay, root, out, err), 0) << label << err.str();

      std::size_t written = 0;
      for (const auto& entry : fs::directory_iterator(root / "xml")) {
        const std::string xml = read_whole_file(entry.path());
        if (xml.empty()) continue;  // a list that paid nobody
        ++written;
        EXPECT_TRUE(testing::xmllint_accepts(xml)) << label << ": " << entry.path();
        if (xml.find("loanNumber=\"ΤΕ193757\"") != std::string::npos) ++odd_loans_seen;
        EXPECT_EQ(xml.find("ΚΑΡΑ\x01"), std::string::npos) << label;
      }
      // The yearly increase of January has no month of the year behind it, and the central
      // office's staff have no increase in 2009: those lists pay nobody.
      const bool pays = run.what != "--kind yearly-increase" ||
                        (run.month > 1 && staff.service == "DIM1VOL");
      EXPECT_EQ(written, pays ? 1u : 0u) << label;
      EXPECT_FALSE(fs::exists(root / staff.folder / "temp.tmp.xml")) << label;
    }
  }
  // Every regular month of both staff kinds deducts the odd employee's loan.
  EXPECT_GE(odd_loans_seen, 24);
}

}  // namespace
}  // namespace payroll
