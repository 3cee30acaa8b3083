#include "store/run_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/base/cp737.h"
#include "store/run_summary_testing.h"

namespace payroll {
namespace {

using testing::RunSummaryTest;

// A created file of a run that took someone is put in place and stays named; one of a run
// that took nobody never appears, an older file of its name stays as it was, and the summary
// says there was nobody.
TEST_F(RunSummaryTest, ARunThatTookNobodyLeavesNoFile) {
  RunSummary kept;
  kept.employees = 1;
  TextFile list = TextFile::create(dir / "sxoleia/prints/NEW.mis");
  kept.add_file(names, list.path());
  list.write("line\r\n");
  end_run_file(kept, list);
  EXPECT_EQ(kept.files.size(), 1u);
  EXPECT_EQ(dir.read("sxoleia/prints/NEW.mis"), "line\r\n");

  RunSummary s;
  for (const char* name : {"sxoleia/prints/DIM1VOL.mis", "sxoleia/prints/DIM1VOL.el2"}) {
    TextFile file = TextFile::create(dir / name);
    s.add_file(names, file.path());
    file.write("nobody\r\n");
    end_run_file(s, file);
  }
  EXPECT_TRUE(s.files.empty());
  EXPECT_EQ(dir.read("sxoleia/prints/DIM1VOL.mis"), "list");
  EXPECT_FALSE(std::filesystem::exists(dir / "sxoleia/prints/DIM1VOL.el2"));
  std::ostringstream out;
  write_run_summary(out, s);
  EXPECT_EQ(out.str(), "Δεν υπάρχουν εργαζόμενοι για πληρωμή\n");
  s.nobody_text = "Κανείς δεν έχει ποσό αύξησης έτους"_cp;
  out.str("");
  write_run_summary(out, s);
  EXPECT_EQ(out.str(), "Κανείς δεν έχει ποσό αύξησης έτους\n");
  // A run that writes its files whoever it took (a year end) names them.
  RunSummary year_end;
  year_end.add_file(names, dir / "sxoleia/prints/DIM1VOL.el1");
  out.str("");
  write_run_summary(out, year_end);
  EXPECT_EQ(out.str(), "Εργαζόμενοι     : 0\nΑρχεία:\n  prints\\DIM1VOL.el1\n");
}

}  // namespace
}  // namespace payroll
