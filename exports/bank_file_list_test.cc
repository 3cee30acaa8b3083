/*
 * Checks the listing of a service's files, first the text helpers on their own and then
 * list_bank_files on a real temporary folder. The folder tests set each file's modification time
 * explicitly, so the order never depends on how fast the files are created. Greek results pass
 * through utf8 before comparison, because the code returns code page 737 and the expected literals
 * are UTF-8.
 */
#include "exports/bank_file_list.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <string>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

std::string utf8(const std::string& cp737) { return cp737_to_utf8(cp737); }

TEST(FileDateText, TellsTheDayByCalendarDaysBeforeToday) {
  struct Case {
    Date stamp;
    Date today;
    const char* expected;
  };
  // 15 March 2026 is a Sunday.
  const Case cases[] = {
      {{15, 3, 2026}, {15, 3, 2026}, "  Σήμερα    09:05"},
      {{14, 3, 2026}, {15, 3, 2026}, "   Χθές     09:05"},
      {{13, 3, 2026}, {15, 3, 2026}, " Παρασκευή  09:05"},
      {{10, 3, 2026}, {15, 3, 2026}, "   Τρίτη    09:05"},
      {{9, 3, 2026}, {15, 3, 2026}, "09-03-2026  09:05"},
      {{16, 3, 2026}, {15, 3, 2026}, "Μέλλον !!!  09:05"},
      // Real calendar days, not the 30/360 count: 28 February is the day before 1 March.
      {{28, 2, 2026}, {1, 3, 2026}, "   Χθές     09:05"},
      {{31, 12, 2025}, {1, 1, 2026}, "   Χθές     09:05"},
      {{1, 1, 2027}, {31, 12, 2026}, "Μέλλον !!!  09:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The stamp is 09:05:59, which shows that seconds are dropped and not rounded up.
    EXPECT_EQ(utf8(file_date_text({c.stamp, 9, 5, 59}, c.today)), c.expected);
  }
}

TEST(BankFileDescription, TitleOfBankListsAndNameOfOtherFiles) {
  // Line 1 of a bank list: the service name in 29 columns, the title right-aligned in 40.
  const std::string line(
      "1ο ΔΗΜ.ΣΧΟΛΕΙΟ ΑΘΗΝΩΝ                                 ΙΑΝΟΥΑΡΙΟΣ 2025"_cp);
  // The right-aligned title is reached through the blanks before it, which are trimmed away.
  EXPECT_EQ(utf8(bank_file_description("SCH1", ".el3", line)), "ΙΑΝΟΥΑΡΙΟΣ 2025");
  EXPECT_EQ(utf8(bank_file_description("SCH1", ".SUM", line)), "ΙΑΝΟΥΑΡΙΟΣ 2025");
  EXPECT_EQ(utf8(bank_file_description("SCH1", ".kra", line)), "ΙΑΝΟΥΑΡΙΟΣ 2025(κρατ)");
  EXPECT_EQ(utf8(bank_file_description("SCH1", ".txt", line)), "** SCH1.txt **");
  // From column 26 on: the end of a long service name shows, a title is cut to 25.
  const std::string long_name = std::string(25, 'A') + "BCDE" + std::string(40, 'T');
  // Column 26 is the 'B', so 4 letters of the name and 21 of the title fill the 25 places. With
  // the marker of 6 only 15 title letters remain.
  EXPECT_EQ(bank_file_description("SCH1", ".el1", long_name), "BCDE" + std::string(21, 'T'));
  EXPECT_EQ(bank_file_description("SCH1", ".kra", long_name),
            "BCDE" + std::string(15, 'T') + std::string("(κρατ)"_cp));
  // Five characters end before the title column, which gives an empty description.
  EXPECT_EQ(bank_file_description("SCH1", ".el1", "SHORT"), "");
}

TEST(BankFileKind, BankListsByExtension) {
  // Case does not matter, and ".El" shows that nothing need follow the two letters.
  for (const char* ext : {".el1", ".EL9", ".el:", ".El", ".kra", ".SUM"})
    EXPECT_EQ(bank_file_kind(ext), BankFileKind::bank_list) << ext;
  for (const char* ext : {".txt", ".pir", ".e", "", ".kr"})
    EXPECT_EQ(bank_file_kind(ext), BankFileKind::other) << ext;
}

TEST(MarkText, ShowsTheMarkOfBankListsOnly) {
  BankFileEntry entry;
  // A new entry has kind `other` and mark 0, so the asterisks come from the kind; the blanks
  // appear only after it is changed.
  EXPECT_EQ(mark_text(entry), "*******");
  entry.kind = BankFileKind::bank_list;
  EXPECT_EQ(mark_text(entry), std::string(14, ' '));
  entry.mark = 1;
  EXPECT_EQ(utf8(mark_text(entry)), "χωρίς κράτηση ");
  entry.mark = 2;
  EXPECT_EQ(utf8(mark_text(entry)), "  με κράτηση  ");
}

// Gives each test its own temporary folder, with a `prints` folder in it that the listing reads as
// the service SCH1.
class ListBankFiles : public ::testing::Test {
 protected:
  /// A file in the folder, last written on 1 March 2026 at 08:00 plus `minutes`.
  void file(const std::string& name, int minutes, std::string_view bytes = "") {
    // The write comes before utime, since writing would reset the modification time.
    dir_.write("prints/" + name, std::string(bytes));
    std::tm t{};
    t.tm_year = 2026 - 1900;
    // Months count from 0 in std::tm, so 2 is March.
    t.tm_mon = 2;
    t.tm_mday = 1;
    t.tm_hour = 8;
    t.tm_min = minutes;
    // Lets mktime work out whether daylight saving applies to this local time.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    utimbuf times{when, when};
    // An ASSERT here leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_EQ(utime((dir_ / ("prints/" + name)).c_str(), &times), 0);
  }
  BankFileListing list() { return list_bank_files(dir_ / "prints", "SCH1"); }

  testing::TempFolder dir_;
};

TEST_F(ListBankFiles, TheServicesFilesSortedByDateWithTheirDescriptions) {
  // The files are created out of time order, so the expected order by minutes (10, 20, 30, 40, 50)
  // can only come from sorting.
  file("SCH1.el2", 30, "ΣΧΟΛΕΙΟ                         ΦΕΒΡΟΥΑΡΙΟΣ 2026\r\n"_cp);
  file("sch1.EL1", 10, "ΣΧΟΛΕΙΟ                         ΙΑΝΟΥΑΡΙΟΣ 2026\r\n"_cp);
  file("SCH1.txt", 20, "whatever");
  file("SCH1", 40);
  file("SCH1.el3", 50);  // a run that paid nobody leaves an empty bank list file
  file("SCH10.el1", 1);  // another service
  file("XSCH1.el1", 1);
  // Its name matches the service, so only the folder check keeps it out.
  dir_.make_folders("prints/SCH1.d");
  const BankFileListing listing = list();
  EXPECT_FALSE(listing.more);
  // Five of the eight items remain: two other services' files and the folder are left out.
  ASSERT_EQ(listing.entries.size(), 5u);
  const auto& e = listing.entries;
  EXPECT_EQ(e[0].name, "sch1.EL1");
  // The extension keeps the case found on disk; capitals are used only for comparing.
  EXPECT_EQ(e[0].extension, ".EL1");
  EXPECT_EQ(e[0].kind, BankFileKind::bank_list);
  EXPECT_EQ(utf8(e[0].description), "ΙΑΝΟΥΑΡΙΟΣ 2026");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((e[0].stamp), (DateTime{{1, 3, 2026}, 8, 10, 0}));
  EXPECT_EQ(e[1].name, "SCH1.txt");
  EXPECT_EQ(e[1].kind, BankFileKind::other);
  EXPECT_EQ(e[1].description, "** SCH1.txt **");
  EXPECT_EQ(utf8(e[2].description), "ΦΕΒΡΟΥΑΡΙΟΣ 2026");
  EXPECT_EQ(e[3].name, "SCH1");
  EXPECT_EQ(e[3].extension, "");
  EXPECT_EQ(e[3].description, "** SCH1 **");
  // The empty .el3 file is still a bank list, but has no title to show.
  EXPECT_EQ(e[4].description, "");
}

TEST_F(ListBankFiles, TwentyOneFilesKeepTheTwentyNewest) {
  // Creates .t10 to .t30 at minutes 0 to 20; .t10 is the oldest and the one dropped.
  for (int i = 0; i < 21; ++i) file("SCH1.t" + std::to_string(10 + i), i);
  const BankFileListing listing = list();
  EXPECT_TRUE(listing.more);
  ASSERT_EQ(listing.entries.size(), 20u);
  EXPECT_EQ(listing.entries.front().name, "SCH1.t11");
  EXPECT_EQ(listing.entries.back().name, "SCH1.t30");
  EXPECT_EQ(listing.entries.front().extension, ".t11");
}

TEST_F(ListBankFiles, AMissingFolderIsAnIoError) {
  EXPECT_THROW(list_bank_files(dir_ / "none", "SCH1"), IoError);
}

}  // namespace
}  // namespace payroll
