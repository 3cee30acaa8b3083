#include "screens/register_utilities_compare.h"

#include <gtest/gtest.h>

#include "reports/register/files_comparison.h"
#include "core/base/failure.h"
#include "screens/register_utilities_testing.h"

namespace payroll {
namespace {

class FilesOverviewTest : public ::testing::Test {
 protected:
  FilesOverviewTest() {
    ts.write_services({"ΠΡΩΤΟ"_cp, "ΔΕΥΤΕΡΟ"_cp, "ΤΡΙΤΟ"_cp, "ΚΕΝΟ"_cp});
    write_service_files(ts, "SCH1",
                        {{"Α"_cp, 1, RegisterRecord()},
                         {"Β"_cp, 0, RegisterRecord()},
                         {"Γ"_cp, 2, RegisterRecord()}});
    write_service_files(ts, "SCH4", {});
  }
  TestSession ts;
};

TEST_F(FilesOverviewTest, ActiveAndBlinkingDeletedCountsAndTheTotal) {
  EXPECT_THROW(files_overview(ts.session), OutOfKeys);  // the closing line waits for a key
  EXPECT_EQ(ts.t.text(1, 1, 72),
            "    Ονομα υπηρεσίας      Δ      Ονομα υπηρεσίας     Δ    Ονομα υπηρεσίας");
  EXPECT_EQ(ts.t.text(80, 2, 1), "─");
  EXPECT_EQ(ts.t.text(1, 3, 25), "ΠΡΩΤΟ                 2 1");
  EXPECT_TRUE(ts.t.attr(24, 3) & 0x80);  // the deleted count blinks
  EXPECT_FALSE(ts.t.attr(22, 3) & 0x80);
  EXPECT_EQ(ts.t.text(1, 4, 23), "ΔΕΥΤΕΡΟ             ---");
  EXPECT_EQ(ts.t.text(1, 6, 25), "ΚΕΝΟ                  0  ");  // an empty file: nothing deleted
  EXPECT_EQ(ts.t.text(2, 24, 67),
            "Το αρχείο των υπηρεσιών περιέχει 4 υπηρεσίες με    2 εκπαιδευτικούς");
}

TEST_F(FilesOverviewTest, ColumnsOfTwentyServices) {
  std::vector<std::string_view> titles(45, "ΣΧΟΛΕΙΟ"_cp);
  titles[20] = "ΕΙΚΟΣΤΟ ΠΡΩΤΟ"_cp;
  titles[44] = "ΤΕΛΕΥΤΑΙΟ"_cp;
  ts.write_services(titles);
  ts.t.term.press('x');
  files_overview(ts.session);
  EXPECT_EQ(ts.t.text(27, 3, 13), "ΕΙΚΟΣΤΟ ΠΡΩΤΟ");
  EXPECT_EQ(ts.t.text(53, 7, 9), "ΤΕΛΕΥΤΑΙΟ");
  EXPECT_EQ(ts.t.text(1, 22, 23), "ΣΧΟΛΕΙΟ             ---");
}

TEST_F(FilesOverviewTest, FilesOfDifferentLengthsAreToldAndWaitForAKey) {
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(2 * 6775, '\0'));
  const ServiceFileCounts c = count_service_files(ts.files, "SCH1");
  EXPECT_EQ(c.active, 2u);
  EXPECT_EQ(c.deleted, 1u);
  EXPECT_EQ(c.register_records, 2u);
  EXPECT_THROW(files_overview(ts.session), OutOfKeys);  // the mismatch waits for a key
  EXPECT_EQ(ts.t.text(2, 24, 11), "ΠΡΩΤΟ 3 - 2");
  ts.t.term.press('x').press('x');
  files_overview(ts.session);
  EXPECT_EQ(ts.t.term.keys_left(), 0u);
}

// The message of a mismatch goes, and the grid goes on where it was: the counts of that
// service and of every later one, and the closing line, whatever the mismatches.
TEST_F(FilesOverviewTest, TheGridIsWholeAfterMismatches) {
  write_whole_file(ts.in_folder("mhtr/SCH1.mtr"), std::string(2 * 6775, '\0'));  // 3 - 2
  write_service_files(ts, "SCH3", {{"Δ"_cp, 1, RegisterRecord()}});
  write_whole_file(ts.in_folder("mhtr/SCH3.mtr"), "");                               // 1 - 0
  ts.t.term.press({'x', 'x'});                          // the two mismatches
  EXPECT_THROW(files_overview(ts.session), OutOfKeys);  // the closing line waits for a key
  EXPECT_EQ(ts.t.text(1, 3, 25), "ΠΡΩΤΟ                 2 1");
  EXPECT_TRUE(ts.t.attr(24, 3) & 0x80);
  EXPECT_EQ(ts.t.text(1, 4, 23), "ΔΕΥΤΕΡΟ             ---");
  EXPECT_EQ(ts.t.text(1, 5, 23), "ΤΡΙΤΟ                 1");
  EXPECT_EQ(ts.t.text(1, 6, 23), "ΚΕΝΟ                  0");
  EXPECT_EQ(ts.t.text(2, 24, 67),
            "Το αρχείο των υπηρεσιών περιέχει 4 υπηρεσίες με    3 εκπαιδευτικούς");
}

TEST_F(FilesOverviewTest, AMissingRegisterBesideItsEmployeeFileEndsTheProgram) {
  std::filesystem::remove(ts.in_folder("mhtr/SCH1.mtr"));
  ts.t.term.press('x');
  EXPECT_THROW(files_overview(ts.session), IoError);
}

}  // namespace
}  // namespace payroll
