#include "ui/run_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/base/cp737.h"
#include "platform/keys.h"
#include "platform/testing_temp_folder.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

using testing::TempFolder;

struct RunSummaryTest : ::testing::Test {
  RunSummaryTest() : names(DosPathSettings{dir.path(), "", {}}) {
    dir.write("sxoleia/prints/DIM1VOL.mis", "list");
    dir.write("xml/DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml", "<x/>");
    dir.write("sxoleia/prints/DIM1VOL.el1", "bank");
  }
  RunSummary month(std::size_t employees) const {
    RunSummary s;
    s.employees = employees;
    s.total_paid = 23456.785;
    for (const char* f : {"sxoleia/prints/DIM1VOL.mis", "xml/DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml",
                          "sxoleia/prints/DIM1VOL.el1"})
      s.add_file(names, dir / f);
    return s;
  }
  TempFolder dir;
  DosPathMapper names;
};

TEST_F(RunSummaryTest, EmployeesTotalAndEveryFileInABoxUntilAKey) {
  TestScreen t;
  t.screen.work_area();
  t.screen.write_text(1, 10, "under the box", 0x1B);  // row 11 of the screen
  t.screen.full_screen();
  t.screen.write_text(1, 25, "help row before", 0x1B);
  t.term.press('x');
  show_run_summary(t.screen, month(12));
  // While the key was awaited: the box from row 8 (frame) with the lines from row 9.
  EXPECT_EQ(t.term.keys_left(), 0u);
  std::ostringstream out;
  write_run_summary(out, month(12));
  EXPECT_EQ(out.str(),
            "Εργαζόμενοι     : 12\n"
            "Σύνολο πληρωμής : 23456.79\n"
            "Αρχεία:\n"
            "  prints\\DIM1VOL.mis\n"
            "  xml\\DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml\n"
            "  prints\\DIM1VOL.el1\n");
  // After the key the covered cells and the help row are back.
  EXPECT_EQ(t.text(1, 11, 13), "under the box");
  EXPECT_EQ(t.text(1, 25, 15), "help row before");
}

// The longest line is the XML file's (2 + 31 characters), so the box takes its least width
// of 40 inside columns 21..60 (frame at 20 and 61), its six lines on rows 9..14 from
// column 23; the screen is read while the key is awaited.
TEST_F(RunSummaryTest, TheBoxAsTheClerkSeesIt) {
  TestScreen t;
  RunSummary s = month(2);
  s.total_paid = 1500;
  EXPECT_THROW(show_run_summary(t.screen, s), OutOfKeys);
  EXPECT_EQ(t.text(20, 8, 1), "┌");
  EXPECT_EQ(t.text(61, 15, 1), "┘");
  EXPECT_EQ(t.text(21, 9, 40), "  Εργαζόμενοι     : 2" + std::string(19, ' '));
  EXPECT_EQ(t.text(23, 10, 25), "Σύνολο πληρωμής : 1500.00");
  EXPECT_EQ(t.text(23, 11, 7), "Αρχεία:");
  EXPECT_EQ(t.text(23, 12, 20), "  prints\\DIM1VOL.mis");
  EXPECT_EQ(t.text(23, 13, 33), "  xml\\DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml");
  EXPECT_EQ(t.text(23, 14, 20), "  prints\\DIM1VOL.el1");
  EXPECT_NE(t.term.row_text(25).find("Πάτα ένα πλήκτρο ..."), std::string::npos);
}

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
