#include "platform/folder_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/base/cp737.h"
#include "platform/dos_path.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::TempFolder;

// A mapper has matched "prints\Old.txt" once, so the folder's listing is held.
class FolderCacheTest : public ::testing::Test {
 protected:
  FolderCacheTest() {
    dir_.write("prints/Old.txt", "o");
    EXPECT_EQ(mapper_.map("PRINTS\\OLD.TXT").path, dir_ / "prints/Old.txt");
  }
  TempFolder dir_;
  DosPathMapper mapper_{DosPathSettings{dir_.path(), "", {}}};
};

TEST_F(FolderCacheTest, TheProgramsOwnChangesAreMatchedAtOnce) {
  // Created through the files layer after the folder was listed.
  TextFile made = TextFile::create(dir_ / "prints/New.txt");
  made.write("n");
  made.close();
  EXPECT_EQ(mapper_.map("PRINTS\\NEW.TXT").path, dir_ / "prints/New.txt");
  BinaryFile::create(dir_ / "prints/Data.bin").close();
  EXPECT_EQ(mapper_.map("prints\\DATA.BIN").path, dir_ / "prints/Data.bin");

  // Renamed: the new spelling is matched, the old one is a name of nothing.
  rename_file(dir_ / "prints/Old.txt", dir_ / "prints/Renamed.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\RENAMED.TXT").path, dir_ / "prints/Renamed.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\OLD.TXT").path, dir_ / "prints/OLD.TXT");

  // Deleted: the name keeps the spelling given.
  delete_file(dir_ / "prints/New.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\NEW.TXT").path, dir_ / "prints/NEW.TXT");

  // Of two spellings the first by byte order wins; deleting it leaves the other.
  TextFile::create(dir_ / "prints/renamed.TXT").close();
  EXPECT_EQ(mapper_.map("PRINTS\\RENAMED.txt").path, dir_ / "prints/Renamed.txt");
  delete_file(dir_ / "prints/Renamed.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\RENAMED.txt").path, dir_ / "prints/renamed.TXT");

  // A folder made through the files layer.
  make_folder(dir_ / "prints/Sub");
  EXPECT_EQ(mapper_.map("PRINTS\\SUB\\x").path, dir_ / "prints/Sub/x");
}

// A name of few spellings is looked up spelling by spelling, one of many in the folder's
// listing: both find the same host entry, the first by byte order of those spelt alike.
TEST(FolderCache, ANameIsMatchedAlikeSpellingBySpellingOrFromTheListing) {
  TempFolder dir;
  for (const char* name : {"s1.EL2", "S1.el2", "άς.t", "Longnames.TXT", "LONGNAMES.txt", "Μάιος.txt",
                           "s0001 ΜΑΡΤΙΟΣ.xml", "S0001 Μάρτιος.xml", "S0002 Μάρτιος.xml", "S0001 Μάιος.xml"})
    dir.write(std::string("prints/") + name, "x");
  DosPathMapper names{DosPathSettings{dir.path(), "", {}}};
  const struct {
    std::string_view dos_name;  // code page 737
    std::string host_name;
  } cases[] = {
      {"PRINTS\\S1.EL2", "S1.el2"},                // 8 spellings: looked up one by one
      {"PRINTS\\ΑΣ.T"_cp, "άς.t"},                  // 18 spellings, Greek ones among them
      {"PRINTS\\S1.EL3", "S1.EL3"},                // none there: the name as given
      {"PRINTS\\LONGNAMES.TXT", "LONGNAMES.txt"},  // 4,096 spellings: from the listing
      {"PRINTS\\ΜΑΙΟΣ.TXT"_cp, "Μάιος.txt"},
      {"PRINTS\\LONGNAMES.TX", "LONGNAMES.TX"},
      // Alike in their service code, told apart by the Greek month after it.
      {"PRINTS\\S0001 ΜΑΡΤΙΟΣ.XML"_cp, "S0001 Μάρτιος.xml"},
      {"PRINTS\\S0002 ΜΑΡΤΙΟΣ.XML"_cp, "S0002 Μάρτιος.xml"},
      {"PRINTS\\S0003 ΜΑΡΤΙΟΣ.XML"_cp, "S0003 ΜΑΡΤΙΟΣ.XML"},
  };
  for (const auto& c : cases) EXPECT_EQ(names.map(c.dos_name).path, dir / ("prints/" + c.host_name)) << c.host_name;

  // The answers looked up spelling by spelling are kept while the folder stays as it was, and
  // a change by another process, a clock tick later, is seen.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(names.map("PRINTS\\S1.EL3").path, dir / "prints/S1.EL3");
  EXPECT_EQ(names.map("PRINTS\\S1.EL2").path, dir / "prints/S1.el2");
  // Names of many spellings in the folder unchanged: the first found by a pass of its own,
  // the next ones in the listing read whole.
  for (const auto& c : cases) EXPECT_EQ(names.map(c.dos_name).path, dir / ("prints/" + c.host_name)) << c.host_name;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  dir.write("prints/s1.el3", "x");
  std::filesystem::remove(dir / "prints/S1.el2");
  EXPECT_EQ(names.map("PRINTS\\S1.EL3").path, dir / "prints/s1.el3");
  EXPECT_EQ(names.map("PRINTS\\S1.EL2").path, dir / "prints/s1.EL2");
}

TEST_F(FolderCacheTest, ChangesByAnotherProcessAreSeen) {
  // Another process writes into the folder after it was listed, a clock tick later.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  dir_.write("prints/Other.txt", "x");
  EXPECT_EQ(mapper_.map("PRINTS\\OTHER.TXT").path, dir_ / "prints/Other.txt");
  std::filesystem::remove(dir_ / "prints/Old.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\OLD.TXT").path, dir_ / "prints/OLD.TXT");

  // A folder replaced by another one of the same name.
  std::filesystem::remove_all(dir_ / "prints");
  dir_.write("prints/Fresh.txt", "f");
  EXPECT_EQ(mapper_.map("PRINTS\\FRESH.TXT").path, dir_ / "prints/Fresh.txt");
  EXPECT_EQ(mapper_.map("PRINTS\\OTHER.TXT").path, dir_ / "prints/OTHER.TXT");
}

TEST(FolderCache, AFolderThatCannotBeListedMatchesNothing) {
  TempFolder dir;
  EXPECT_EQ(folder_entry_by_capitals(dir / "missing", "X"), std::nullopt);
  dir.write("f/Ab", "a");
  EXPECT_EQ(folder_entry_by_capitals(dir / "f", "AB"), "Ab");
  std::filesystem::remove_all(dir / "f");
  EXPECT_EQ(folder_entry_by_capitals(dir / "f", "AB"), std::nullopt);
}

}  // namespace
}  // namespace payroll
