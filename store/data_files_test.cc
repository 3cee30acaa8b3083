/*
 * Runs DataFiles on a fresh folder tree under /tmp, with sxoleia as the current DOS folder, and
 * checks the results on the host files directly. RunCommitTest adds a service S with two records
 * in each file and a list under its temporary name, then posts runs through commit_run or plants
 * the journal of a stopped run. The posting tests compare whole file contents, so a byte written
 * in a wrong place shows as well.
 */
#include "store/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "platform/testing_write_protect.h"
#include "store/run_commit.h"
#include "store/whole_file.h"

namespace payroll {
namespace fs = std::filesystem;
namespace {

// Each test gets its own folder tree, so files left by one test cannot decide the result of
// another.
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the generated name over the X characters in place.
    char pattern[] = "/tmp/data_files_XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "sxoleia" / "mhtr");
    fs::create_directories(root_ / "sxoleia" / "prints");
    // The mapper is made and moved to its folder before DataFiles, which keeps a reference to it
    // and resolves each name against the folder current at that time.
    mapper_ = std::make_unique<DosPathMapper>(DosPathSettings{root_.string(), "", {}});
    mapper_->change_folder("sxoleia");
    files_ = std::make_unique<DataFiles>(*mapper_, traits(Program::permpay));
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path in_folder(const char* name) { return root_ / "sxoleia" / name; }

  fs::path root_;
  // Declared before files_, so it is destroyed after it and the reference inside files_ stays
  // valid.
  std::unique_ptr<DosPathMapper> mapper_;
  std::unique_ptr<DataFiles> files_;
};

ServicesRecord service(const char* code) {
  ServicesRecord r;
  r.set_file_name(code);
  return r;
}

TEST_F(DataFilesTest, FileExistsCountsHiddenAndReadOnlyFilesButNotFolders) {
  write_whole_file(in_folder(".hidden"), "");
  write_whole_file(in_folder("ro.dat"), "");
  // Read permission alone is left: existence must not depend on being able to write.
  fs::permissions(in_folder("ro.dat"), fs::perms::owner_read);
  EXPECT_TRUE(files_->file_exists(".hidden"));
  // The host file is ro.dat; DOS names match in any case.
  EXPECT_TRUE(files_->file_exists("RO.DAT"));
  EXPECT_FALSE(files_->file_exists("mhtr"));
  EXPECT_FALSE(files_->file_exists("missing.dat"));
  EXPECT_FALSE(files_->file_exists("a:\\pay.dat"));  // drive not ready: no error, false
}

TEST_F(DataFilesTest, ServicesListAppendWriteAndRewrite) {
  // The inner handler checks the DOS code and throws again, so that EXPECT_THROW still sees the
  // type.
  EXPECT_THROW(
      try { files_->load_services_list(); } catch (const IoError& e) {
        EXPECT_EQ(e.code, 2);
        throw;
      },
      IoError);
  // An empty list has to exist first, since appending opens the file and does not create it.
  write_whole_file(in_folder("sxoleia.dat"), "");
  files_->append_service(service("ONE"));
  files_->append_service(service("TWO"));
  // Entry 2 is overwritten in place, so the count below stays 2.
  files_->write_service(2, service("TWO2"));
  ServicesTable t = files_->load_services_list();
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.at(2).file_name(), "TWO2");
  t.remove(1);
  files_->rewrite_services_list(t);
  // One record of 166 bytes is left; the old second one was cut off.
  EXPECT_EQ(fs::file_size(in_folder("sxoleia.dat")), 166u);
  t.remove(1);
  files_->rewrite_services_list(t);
  // An empty table still leaves the file, with no bytes in it.
  EXPECT_EQ(fs::file_size(in_folder("sxoleia.dat")), 0u);
}

TEST_F(DataFilesTest, ServiceFilesWithTheirRecordSizes) {
  files_->create_service_files("SCH1");
  EXPECT_TRUE(fs::exists(in_folder("SCH1.eap")));
  EXPECT_TRUE(fs::exists(root_ / "sxoleia" / "mhtr" / "SCH1.mtr"));
  EXPECT_EQ(files_->open_payroll_file("sch1").record_size(), 514u);  // found in any case
  EXPECT_EQ(files_->open_register_file("SCH1").record_size(), 6775u);
  // The same files seen by the other program: the record size comes from the traits and not from
  // the file, which is empty here.
  DataFiles subpay(*mapper_, traits(Program::subpay));
  EXPECT_EQ(subpay.open_payroll_file("SCH1").record_size(), 400u);
  EXPECT_EQ(subpay.open_register_file("SCH1").record_size(), 5875u);

  fs::remove_all(root_ / "sxoleia" / "mhtr");
  try {
    files_->open_register_file("SCH1");
    ADD_FAILURE();
  } catch (const IoError& e) {
    // Code 3 is a missing folder, where a missing file in an existing folder would give 2.
    EXPECT_EQ(e.code, 3);
  }
  EXPECT_THROW(files_->create_service_files("SCH2"), IoError);
}

TEST_F(DataFilesTest, ServiceFilesThatCannotBeWrittenAreReadWhenOpenedReadOnly) {
  files_->create_service_files("SCH1");
  // Gives the files whole records to count: 1028 bytes are two of 514, and 6775 bytes are one
  // register record.
  fs::resize_file(in_folder("SCH1.eap"), 2 * 514);
  fs::resize_file(root_ / "sxoleia" / "mhtr" / "SCH1.mtr", 6775);
  const testing::WriteProtectedFile eap(in_folder("SCH1.eap").string());
  const testing::WriteProtectedFile mtr((root_ / "sxoleia" / "mhtr" / "SCH1.mtr").string());
  // Where the host does not enforce the protection, opening for writing would succeed and the test
  // would prove nothing.
  if (!eap.holds() || !mtr.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  EXPECT_EQ(files_->open_payroll_file("SCH1", BinaryFile::Access::read_only).count(), 2u);
  EXPECT_EQ(files_->open_register_file("SCH1", BinaryFile::Access::read_only).count(), 1u);
  // Default arguments do not apply through a member pointer, so the call names the access mode
  // itself.
  for (auto open : {&DataFiles::open_payroll_file, &DataFiles::open_register_file}) {
    try {
      (files_.get()->*open)("SCH1", BinaryFile::Access::read_write);
      ADD_FAILURE() << "a write-protected file opened for writing";
    } catch (const IoError& e) {
      // DOS code 5 is access denied.
      EXPECT_EQ(e.code, 5);
    }
  }
}

TEST_F(DataFilesTest, BankListFileNamesCountOnPastNine) {
  EXPECT_FALSE(files_->open_bank_list_file("SCH1", false));  // not in list mode
  // With 1 and 2 taken, the first free name ends in 3.
  write_whole_file(root_ / "sxoleia" / "prints" / "SCH1.el1", "");
  write_whole_file(root_ / "sxoleia" / "prints" / "SCH1.el2", "");
  { auto f = files_->open_bank_list_file("SCH1", true); }
  EXPECT_TRUE(fs::exists(root_ / "sxoleia" / "prints" / "SCH1.el3"));
  // Six calls create .el4 to .el9; each finds its name from the files already there, and c only
  // counts the calls.
  for (char c = '4'; c <= '9'; ++c) { auto f = files_->open_bank_list_file("SCH1", true); }
  { auto f = files_->open_bank_list_file("SCH1", true); }
  { auto f = files_->open_bank_list_file("SCH1", true); }
  // After 9, code 57, come the colon, 58, and the semicolon, 59.
  EXPECT_TRUE(fs::exists(root_ / "sxoleia" / "prints" / "SCH1.el:"));
  EXPECT_TRUE(fs::exists(root_ / "sxoleia" / "prints" / "SCH1.el;"));
}

TEST_F(DataFilesTest, MissingPrintsFolderEndsTheSearchWithPathNotFound) {
  fs::remove_all(root_ / "sxoleia" / "prints");
  try {
    files_->open_bank_list_file("SCH1", true);
    ADD_FAILURE();
  } catch (const IoError& e) {
    // The folder is tested before the search, so the result is 3 and not the 4 of a search that
    // ran out of names.
    EXPECT_EQ(e.code, 3);
  }
}

TEST_F(DataFilesTest, XmlFilesHaveLongNamesInListModeAndGoNowhereOtherwise) {
  {
    // Outside list mode the name is not used: the xml folder does not exist yet, and the opening
    // still succeeds because it goes to the null device.
    XmlFile first = files_->open_xml_file("..\\xml\\Μισθοδοσία Μαρτίου   "_cp, false);
    first.file.write("<psp/>");
  }
  EXPECT_FALSE(fs::exists(root_ / "xml"));
  fs::create_directories(root_ / "xml");
  // The same kind of name in list mode needs its folder, which is made just before.
  XmlFile first = files_->open_xml_file("..\\xml\\Μισθοδοσία 5"_cp, true);
  XmlFile second = files_->open_xml_file("..\\xml\\δεύτερο"_cp, true);
  first.file.write("<a>\r\n<b/>\n");
  second.file.write("<c/>");
  DataFiles::copy_xml_file(first, second);  // the first is read back before it is closed
  first.file.close();
  second.file.close();
  // The \r\n and the lone \n both come back unchanged, so neither writing nor copying converts
  // line ends.
  EXPECT_EQ(read_whole_file(root_ / "xml" / "Μισθοδοσία 5.xml"), "<a>\r\n<b/>\n");
  // The copy goes after what the second file already held.
  EXPECT_EQ(read_whole_file(root_ / "xml" / "δεύτερο.xml"), "<c/><a>\r\n<b/>\n");
}

TEST_F(DataFilesTest, DisketteFolderRule) {
  // The mapper was given an empty diskette folder, so the drive counts as not ready.
  EXPECT_FALSE(files_->diskette_ready());
  EXPECT_EQ(files_->diskette_folder("a:\\pay.dat"), "C:\\euro\\pay.dat");
  fs::create_directories(root_ / "floppy");
  DosPathMapper with_diskette({root_.string(), (root_ / "floppy").string(), {}});
  DataFiles ready(with_diskette, traits(Program::permpay));
  EXPECT_TRUE(ready.diskette_ready());
  EXPECT_EQ(ready.diskette_folder("a:\\pay.dat"), "a:\\pay.dat");

  DosPathMapper on_d({root_.string(), "", {{'D', (root_ / "sxoleia").string()}}});
  // Makes D the current drive. The result below takes only the drive from the current folder: mhtr
  // does not appear in it.
  on_d.change_folder("D:\\mhtr");
  DataFiles d(on_d, traits(Program::permpay));
  EXPECT_EQ(d.diskette_folder("a:\\pay.dat"), "D:\\euro\\pay.dat");
}

// A service "S" of two employees with empty register records, and a list written whole
// under its temporary name.
class RunCommitTest : public DataFilesTest {
 protected:
  // The register starts as zeros and the employee file as the letter e, so any changed byte stands
  // out in a comparison.
  void SetUp() override {
    DataFilesTest::SetUp();
    write_whole_file(in_folder("S.eap"), std::string(2 * 514, 'e'));
    write_whole_file(in_folder("mhtr/S.mtr"), std::string(2 * 6775, '\0'));
    write_whole_file(in_folder("prints/S.mis.7-0.tmp"), "the list");
    // The temporary path comes first and the final path second; a commit moves the one to the
    // other.
    list_ = {in_folder("prints/S.mis.7-0.tmp").string(), in_folder("prints/S.mis").string()};
  }
  // Slot 19 of record 1: mark 2 and one amount byte.
  RunWrites overtime_of_record_1() const {
    RunWrites run;
    // Records count from 0 and slots from 1: record 1 starts at 6775, and 18 slots of 271 bytes
    // come before slot 19, so the offset is 6775 + 4878 = 11653.
    run.writes.push_back({JournalFile::register_file, 1, 19, 6775 + 18 * 271, "\x02\x81"});
    run.outputs.push_back(list_);
    return run;
  }
  WrittenFile list_;
};

TEST_F(RunCommitTest, PostsThePlacesAndPutsTheOutputsInPlace) {
  RunWrites run = overtime_of_record_1();
  // A second write, to the other file, shows that one run posts to both.
  run.writes.push_back({JournalFile::employee_file, 0, 0, 0, "E"});
  commit_run(*files_, "S", run);
  std::string expected(2 * 6775, '\0');
  expected.replace(6775 + 18 * 271, 2, "\x02\x81");
  EXPECT_EQ(read_whole_file(in_folder("mhtr/S.mtr")), expected);
  EXPECT_EQ(read_whole_file(in_folder("S.eap")), "E" + std::string(2 * 514 - 1, 'e'));
  EXPECT_EQ(read_whole_file(in_folder("prints/S.mis")), "the list");
  EXPECT_FALSE(fs::exists(in_folder("prints/S.mis.7-0.tmp")));
  // The journal is gone once the run is complete, so a later opening finds nothing to settle.
  EXPECT_FALSE(fs::exists(in_folder("mhtr/S.jrn")));
}

// A month of many employees, its places in both files checked against each file's size
// once: every place holds its new bytes.
TEST_F(RunCommitTest, EveryPlaceOfALargeRunIsPosted) {
  // The expected contents are built in memory beside the run, one byte for each write.
  RunWrites run;
  std::string register_bytes(2 * 6775, '\0');
  std::string employee_bytes(2 * 514, 'e');
  for (std::uint32_t i = 0; i < 2500; ++i) {
    const std::string mark(1, static_cast<char>('a' + i % 26));
    // Every fifth byte is written. A record has 6775 / 5 = 1355 such places, so i / 1355 is the
    // record number; the last offset, 2499 * 5 = 12495, is inside the 13550 bytes.
    run.writes.push_back({JournalFile::register_file, i / 1355, 0, i * 5ull, mark});
    register_bytes[i * 5] = mark[0];
    // Every third step also writes an employee byte, at offsets 0 to 833 of the 1028.
    if (i % 3 == 0) {
      const std::string upper(1, static_cast<char>('A' + i % 26));
      run.writes.push_back({JournalFile::employee_file, 0, 0, i / 3ull, upper});
      employee_bytes[i / 3] = upper[0];
    }
  }
  run.outputs.push_back(list_);
  commit_run(*files_, "S", run);
  EXPECT_EQ(read_whole_file(in_folder("mhtr/S.mtr")), register_bytes);
  EXPECT_EQ(read_whole_file(in_folder("S.eap")), employee_bytes);
  EXPECT_EQ(read_whole_file(in_folder("prints/S.mis")), "the list");
  EXPECT_FALSE(fs::exists(in_folder("mhtr/S.jrn")));
}

TEST_F(RunCommitTest, ARunThatCannotPostAllPostsNothingAndLeavesNoOutput) {
  RunWrites run = overtime_of_record_1();
  // Its offset, 13550 + 4878 = 18428, is past the end of the file. The first write is valid, yet
  // it must not be posted either.
  run.writes.push_back({JournalFile::register_file, 2, 19, 2 * 6775 + 18 * 271, "\x01"});  // no record 2
  EXPECT_THROW(commit_run(*files_, "S", run), IoError);
  EXPECT_EQ(read_whole_file(in_folder("mhtr/S.mtr")), std::string(2 * 6775, '\0'));
  EXPECT_FALSE(fs::exists(in_folder("prints/S.mis")));
  EXPECT_FALSE(fs::exists(in_folder("prints/S.mis.7-0.tmp")));
  EXPECT_FALSE(fs::exists(in_folder("mhtr/S.jrn")));
}

TEST_F(RunCommitTest, AJournalLeftByAStoppedRunIsSettledWhenTheServiceIsOpened) {
  // The run stopped after posting record 1, before its commit mark.
  write_journal(in_folder("mhtr/S.jrn"),
                {{{JournalFile::register_file, 1, 19, 6775 + 18 * 271, std::string(2, '\0')}},
                 {list_}});
  // The file already holds the new bytes 02 81, while the journal holds the two zeros that stood
  // there before. The pieces add up to two records: 11653 + 2 + 1895 = 13550.
  write_whole_file(in_folder("mhtr/S.mtr"),
                   std::string(6775 + 18 * 271, '\0') + "\x02\x81" + std::string(6775 - 18 * 271 - 2, '\0'));
  std::vector<std::string> told;
  files_->set_notice([&told](std::string_view text) { told.emplace_back(text); });
  // Opening alone sets off the rollback; the checks below look at what it left.
  EXPECT_EQ(files_->open_register_file("S").count(), 2u);
  EXPECT_EQ(read_whole_file(in_folder("mhtr/S.mtr")), std::string(2 * 6775, '\0'));
  // The run did not reach its commit mark, so its list is dropped with its postings.
  EXPECT_FALSE(fs::exists(in_folder("prints/S.mis.7-0.tmp")));
  EXPECT_FALSE(fs::exists(in_folder("mhtr/S.jrn")));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "Η καταχώρηση που διακόπηκε στην υπηρεσία S αναιρέθηκε: το μητρώο είναι όπως πριν από αυτήν"_cp);

  // One that cannot be rolled back names the journal to keep, and stays.
  write_journal(in_folder("mhtr/S.jrn"),
                {{{JournalFile::register_file, 5, 19, 5 * 6775, std::string(2, '\0')}}, {}});
  // Offset 5 * 6775 = 33875 lies outside the file, so the old bytes cannot be put back. The
  // payroll opening settles the same journal, although the entry is for the register.
  EXPECT_THROW(files_->open_payroll_file("S"), IoError);
  EXPECT_EQ(told.back(), "Η καταχώρηση που διακόπηκε στην υπηρεσία S δεν αναιρέθηκε: κρατήστε το αρχείο MHTR\\S.jrn"_cp);
  EXPECT_TRUE(fs::exists(in_folder("mhtr/S.jrn")));
}

}  // namespace
}  // namespace payroll
