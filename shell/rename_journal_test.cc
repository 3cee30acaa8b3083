#include "shell/rename_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/failure.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::TempFolder;

// The register's chain: the old one renamed away, the new one renamed into its place, so
// the first rename's source comes back by the second.
std::vector<Rename> chain(const TempFolder& dir) {
  return {{dir / "r.mtr", dir / "r.2026.mtr"}, {dir / "r.mtr.new", dir / "r.mtr"}};
}

TEST(RenameJournal, TheJournalNamesItsFilesFromItsFolder) {
  TempFolder dir;
  make_folder(dir / "mhtr");
  write_rename_journal(dir / "s.yend", {{dir / "s.eap.new", dir / "s.eap"},
                                        {dir / "mhtr/s.mtr", dir / "mhtr/s.2026.mtr"}});
  EXPECT_EQ(dir.read("s.yend"), "s.eap.new\ts.eap\nmhtr/s.mtr\tmhtr/s.2026.mtr\nend\n");
}

// Stopped after 0, 1 or 2 of its renames, the journal is finished from where it stopped,
// and the register that came back is not taken for the old one.
TEST(RenameJournal, FinishesTheRenamesStillToDo) {
  for (int done = 0; done <= 2; ++done) {
    SCOPED_TRACE(done);
    TempFolder dir;
    dir.write("r.mtr", "old");
    dir.write("r.mtr.new", "new");
    write_rename_journal(dir / "r.yend", chain(dir));
    for (int i = 0; i < done; ++i) replace_file(chain(dir)[i].from, chain(dir)[i].to);
    EXPECT_EQ(finish_rename_journal(dir / "r.yend"), JournalFound::finished);
    EXPECT_EQ(list_folder(dir.path()),
              (std::vector<FolderEntry>{{"r.2026.mtr", false}, {"r.mtr", false}}));
    EXPECT_EQ(dir.read("r.2026.mtr"), "old");
    EXPECT_EQ(dir.read("r.mtr"), "new");
  }
}

TEST(RenameJournal, TornAndDamagedJournals) {
  TempFolder dir;
  dir.write("r.mtr", "old");
  dir.write("r.mtr.new", "new");
  EXPECT_EQ(finish_rename_journal(dir / "r.yend"), JournalFound::none);

  // Cut while it was written: no rename had run, so nothing is renamed now.
  dir.write("r.yend", "r.mtr\tr.2026.mtr\nr.mtr.n");
  EXPECT_EQ(finish_rename_journal(dir / "r.yend"), JournalFound::torn);
  EXPECT_EQ(list_folder(dir.path()),
            (std::vector<FolderEntry>{{"r.mtr", false}, {"r.mtr.new", false}}));

  // A complete journal with a line that is no rename is kept for the clerk.
  dir.write("r.yend", "r.mtr r.2026.mtr\nend\n");
  try {
    finish_rename_journal(dir / "r.yend");
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 12);
  }
  EXPECT_EQ(dir.read("r.mtr"), "old");
  EXPECT_EQ(dir.read("r.yend"), "r.mtr r.2026.mtr\nend\n");
}

TEST(RenameJournal, AFailedRenameKeepsTheJournalForTheNextStart) {
  TempFolder dir;
  dir.write("r.mtr", "old");
  dir.write("r.mtr.new", "new");
  write_rename_journal(dir / "r.yend", chain(dir));
  const auto fail_second = [](std::size_t i) {
    if (i == 1) throw IoError{5, "access denied"};
  };
  EXPECT_THROW(run_rename_journal(dir / "r.yend", fail_second), IoError);
  EXPECT_EQ(list_folder(dir.path()),
            (std::vector<FolderEntry>{{"r.2026.mtr", false}, {"r.mtr.new", false}, {"r.yend", false}}));
  EXPECT_EQ(finish_rename_journal(dir / "r.yend"), JournalFound::finished);
  EXPECT_EQ(dir.read("r.mtr"), "new");
  EXPECT_EQ(dir.read("r.2026.mtr"), "old");
}

}  // namespace
}  // namespace payroll
