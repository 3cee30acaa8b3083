// The batch commands on a working folder as the office's own program leaves it: the services
// list holds every field padded with blanks ("DIM1VOL   "), and the files, named by DOS,
// carry the service code without them, in capitals (DIM1VOL.EAP, MHTR\DIM1VOL.MTR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/bank_batch.h"
#include "commands/calc_command.h"
#include "commands/employee_export.h"
#include "commands/init_installation.h"
#include "commands/payroll_command.h"
#include "commands/tax_command.h"
#include "core/base/cp737.h"
#include "core/records/services_record_testing.h"
#include "platform/clock.h"
#include "platform/testing_temp_folder.h"
#include "store/demo_office.h"
#include "store/program_traits.h"
#include "store/services_table.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

std::size_t line_count(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

/// Every name below `folder` (folders included) in capitals, as a DOS disk copied over.
void rename_to_capitals(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& e : fs::recursive_directory_iterator(folder)) entries.push_back(e.path());
  // The deepest first, so that a folder is renamed after what it holds.
  std::sort(entries.begin(), entries.end(), std::greater<>());
  for (const fs::path& p : entries) {
    std::string name = p.filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    fs::rename(p, p.parent_path() / name);
  }
}

/// Names below `root` with a blank before their extension or at their end.
std::vector<std::string> names_with_a_trailing_blank(const fs::path& root) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (name.ends_with(' ') || name.find(" .") != std::string::npos) found.push_back(e.path().string());
  }
  return found;
}

/// The demo office of a program, its teaching folder made over as the office's: the
/// services list padded as the services card leaves it, every name in capitals.
struct OfficeServicesList : ::testing::TestWithParam<Program> {
  void SetUp() override {
    std::ostringstream ignored;
    ASSERT_EQ(init_installation({root.string(), "--demo"}, program(), ignored, ignored), 0);
    ServicesTable table;
    for (const ServicesRecord& r : demo_services(StaffKind::teaching))
      table.append(padded_as_the_card_leaves_it(r));
    write_whole_file(folder() / "sxoleia.dat", table.file_bytes());
    rename_to_capitals(folder());
  }
  Program program() const { return GetParam(); }
  fs::path folder() const { return root / traits(program()).teaching_folder; }
  void clear() {
    out.str("");
    err.str("");
  }

  testing::TempFolder temp;
  fs::path root = fs::path(temp.path()) / "office";
  std::ostringstream out, err;
};

std::string program_name(const ::testing::TestParamInfo<Program>& info) {
  return std::string(traits(info.param).name);
}

// --payroll is permpay's.
using PermpayOfficeServicesList = OfficeServicesList;

// The employees of DIM1VOL.EAP that are not deleted: records whose list order, the word
// they begin with, is not 0.
std::size_t dim1vol_staff(const fs::path& folder, Program program) {
  const std::string bytes = read_whole_file(folder / "DIM1VOL.EAP");
  const std::size_t size = traits(program).employee_record_size;
  std::size_t live = 0;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size)
    if (bytes[at] != 0 || bytes[at + 1] != 0) ++live;
  return live;
}

TEST_P(PermpayOfficeServicesList, PayrollTaxFileAndBankFileNameTheirFilesByTheCode) {
  const std::string n = std::to_string(dim1vol_staff(folder(), program()));
  clear();
  ASSERT_EQ(run_payroll_command({"--service", "dim1vol", "--month", "3", "--year", "2010", "--post"},
                                program(), root, out, err),
            0)
      << err.str();
  EXPECT_TRUE(out.str().starts_with("Εργαζόμενοι     : " + n + "\n")) << out.str();
  EXPECT_TRUE(out.str().ends_with("Αρχεία:\n  PRINTS\\DIM1VOL.mis\n  xml\\DIM1VOL ΜΑΡΤΙΟΣ 2010.xml\n"
                                  "  PRINTS\\DIM1VOL.el1\n"))
      << out.str();
  EXPECT_TRUE(fs::exists(folder() / "PRINTS/DIM1VOL.mis"));
  EXPECT_TRUE(fs::exists(folder() / "PRINTS/DIM1VOL.el1"));
  EXPECT_TRUE(fs::exists(root / "xml/DIM1VOL ΜΑΡΤΙΟΣ 2010.xml"));

  // The month just posted, into the register the office named MHTR\DIM1VOL.MTR.
  clear();
  FixedClock clock{Date{5, 4, 2010}};
  ASSERT_EQ(run_tax_command({"month", "--service", "DIM1VOL", "--slot", "3"}, program(), root, out,
                            err, clock),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : " + n + "\nΑρχεία:\n  PRINTS\\DIM1VOL.txt\n");
  EXPECT_TRUE(fs::exists(folder() / "PRINTS/DIM1VOL.txt"));

  // The bank list the run wrote; Πειραιώς names its file after the list's code.
  clear();
  const std::string list = (folder() / "PRINTS/DIM1VOL.el1").string();
  ASSERT_EQ(run_bank_batch({"--bank", "piraeus", "--list", list}, program(), root, out, err), 0) << err.str();
  EXPECT_TRUE(fs::exists(folder() / "PRINTS/DIM1VOL.pir"));

  EXPECT_EQ(names_with_a_trailing_blank(root), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Office, PermpayOfficeServicesList, ::testing::Values(Program::permpay),
                         program_name);

TEST_P(OfficeServicesList, CalcAndTheTaxFilesFindTheService) {
  clear();
  ASSERT_EQ(calc_command({"--service", "DIM1VOL", "--month", "3", "--year", "2010"}, out, err, root,
                         program()),
            0)
      << err.str();
  EXPECT_EQ(line_count(out.str()), dim1vol_staff(folder(), program()));  // one per employee

  clear();
  FixedClock clock{Date{5, 2, 2010}};
  ASSERT_EQ(run_tax_command({"fmy", "--service", "DIM1VOL"}, program(), root, out, err, clock), 0)
      << err.str();
  EXPECT_TRUE(out.str().ends_with("\nΑρχεία:\n  C:\\DIM1VOL.fmy\n")) << out.str();
  EXPECT_TRUE(fs::exists(root / "DIM1VOL.fmy"));
  EXPECT_EQ(names_with_a_trailing_blank(root), std::vector<std::string>{});
}

TEST_P(OfficeServicesList, TheEmployeesAreListedFromTheCodesFile) {
  clear();
  ASSERT_EQ(employee_export({"--service", "DIM1VOL", "--format", "csv"}, program(), out, err, root), 0) << err.str();
  const std::size_t records = fs::file_size(folder() / "DIM1VOL.EAP") / traits(program()).employee_record_size;
  EXPECT_EQ(line_count(out.str()), 1 + records);  // the header, then every record
}

INSTANTIATE_TEST_SUITE_P(Office, OfficeServicesList,
                         ::testing::Values(Program::permpay, Program::subpay), program_name);

}  // namespace
}  // namespace payroll
