#include "commands/year_end_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commands/init_installation.h"
#include "platform/dos_path.h"
#include "platform/testing_temp_folder.h"
#include "reports/register/year_end_files.h"
#include "store/data_files.h"
#include "store/demo_staff.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// Two copies of the demo office as --init makes it, with the installation's year-end codes
// (ΒΡΑΧΟΙ, VRAXOI): the command closes DIM1VOL in one, the menu's year-end files in the
// other. On 10/01/2027 permpay starts with February 2027, so 2026 closes.
class YearEndCommand : public ::testing::Test {
 protected:
  YearEndCommand() {
    std::ostringstream out, err;
    EXPECT_EQ(init_installation({office(), "--demo"}, Program::permpay, out, err), 0) << err.str();
    fs::copy(office(), temp_ / "menu", fs::copy_options::recursive);
  }
  std::string office() const { return temp_ / "office"; }

  int run(const std::vector<std::string>& arguments, const std::string& code) {
    out_.str("");
    err_.str("");
    asked_ = 0;
    return run_year_end_command(arguments, Program::permpay, office(), out_, err_, clock_, [&] {
      ++asked_;
      return code;
    });
  }
  // The four files of the service after the year end, as the menu's writer leaves them.
  static std::vector<std::string> files_of(const fs::path& folder) {
    std::vector<std::string> files;
    for (const char* name : {"DIM1VOL.eap", "DIM1VOL.BAK", "mhtr/DIM1VOL.mtr", "mhtr/DIM1VOL.2026.mtr"})
      files.push_back(fs::exists(folder / name) ? read_whole_file(folder / name) : "missing");
    return files;
  }

  testing::TempFolder temp_;
  FixedClock clock_{Date{10, 1, 2027}};
  std::ostringstream out_, err_;
  int asked_ = 0;
};

TEST_F(YearEndCommand, ClosesTheYearAsTheMenuDoes) {
  ASSERT_EQ(run({"--service", "dim1vol"}, "VRAXOI"), 0) << err_.str();
  DosPathMapper mapper({temp_ / "menu", "", {}});
  mapper.change_folder("sxoleia");
  DataFiles menu(mapper, traits(Program::permpay));
  close_service_year(menu, plan_year_end(menu, "DIM1VOL", 2026));
  EXPECT_EQ(files_of(fs::path(office()) / "sxoleia"), files_of(fs::path(temp_ / "menu") / "sxoleia"));

  std::size_t kept = 0;
  for (const EmployeeRecord& r : demo_staff(StaffKind::teaching, 0)) kept += r.list_order() != 0;
  EXPECT_EQ(out_.str(), "Εργαζόμενοι     : " + std::to_string(kept) +
                            "\nΑρχεία:\n  sxoleia\\DIM1VOL.eap\n  sxoleia\\DIM1VOL.BAK\n"
                            "  mhtr\\DIM1VOL.mtr\n  mhtr\\DIM1VOL.2026.mtr\n");
  EXPECT_EQ(asked_, 1);

  // A year is closed once.
  const std::vector<std::string> closed = files_of(fs::path(office()) / "sxoleia");
  EXPECT_EQ(run({"--service", "DIM1VOL"}, "VRAXOI"), 1);
  EXPECT_EQ(err_.str(), "--year-end: Το έτος 2026 έχει κλείσει: υπάρχει το MHTR\\DIM1VOL.2026.mtr\n");
  EXPECT_EQ(files_of(fs::path(office()) / "sxoleia"), closed);
}

TEST_F(YearEndCommand, AWrongCodeOrNoServiceChangesNothing) {
  const std::vector<std::string> before = files_of(fs::path(office()) / "sxoleia");
  EXPECT_EQ(run({"--service", "DIM1VOL"}, "ΒΡΑΧΟ"), 1);
  EXPECT_EQ(err_.str(), "--year-end: Λάθος κωδικός τέλους έτους\n");
  // The code is not asked of a command that cannot run.
  EXPECT_EQ(run({"--service", "NONE"}, "VRAXOI"), 2);
  EXPECT_EQ(run({}, "VRAXOI"), 2);
  EXPECT_EQ(asked_, 0);
  fs::remove(fs::path(office()) / "sxoleia/DIM1VOL.eap");
  EXPECT_EQ(run({"--service", "DIM1VOL"}, "VRAXOI"), 1);
  EXPECT_EQ(err_.str(), "--year-end: Το αρχείο DIM1VOL ΔΕΝ ΥΠΑΡΧΕΙ.\n");
  EXPECT_EQ(files_of(fs::path(office()) / "sxoleia")[2], before[2]);
  EXPECT_FALSE(fs::exists(fs::path(office()) / "sxoleia/mhtr/DIM1VOL.2026.mtr"));
}

}  // namespace
}  // namespace payroll
