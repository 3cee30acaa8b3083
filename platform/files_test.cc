#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "core/base/failure.h"
#include "platform/testing_file_size_limit.h"
#include "platform/testing_temp_folder.h"
#include "platform/testing_write_protect.h"

namespace payroll {
namespace {

using testing::TempFolder;
using testing::WriteProtectedFile;

template <typename F>
int dos_code_of_failure(F&& operation) {
  try {
    operation();
  } catch (const IoError& e) {
    return e.code;
  }
  return 0;
}

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Files, HostErrorsMapToDosCodes) {
  struct Case {
    int error;
    int code;
  };
  const Case cases[] = {
      {ENOENT, 2},  {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENFILE, 4},   {EACCES, 5},
      {EPERM, 5},   {EISDIR, 5},   {EEXIST, 5},       {EBADF, 6},  {EINVAL, 12},  {EXDEV, 17},
      {ENOSPC, 101}, {EDQUOT, 101}, {EROFS, 150},     {ENXIO, 152}, {ESPIPE, 156}, {EPIPE, 160},
      {EIO, 162},   {ENOMEM, 162},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_code_of_errno(c.error), c.code) << "errno " << c.error;
}

TEST(Files, MissingFileMissingFolderAndAFolderOpenedAsAFile) {
  TempFolder dir;
  dir.make_folders("mhtr");
  EXPECT_EQ(dos_code_of_failure([&] { BinaryFile::open(dir / "mhtr/CODE.mtr"); }), 2);
  EXPECT_EQ(dos_code_of_failure([&] { BinaryFile::open(dir / "MHTR/CODE.mtr"); }), 3);
  EXPECT_EQ(dos_code_of_failure([&] { BinaryFile::create(dir / "prints/x.el1"); }), 3);
  EXPECT_EQ(dos_code_of_failure([&] { BinaryFile::open(dir / "mhtr", BinaryFile::Access::read_only); }), 5);
  EXPECT_EQ(dos_code_of_failure([&] { TextFile::open_read(dir / "mhtr"); }), 5);
  EXPECT_EQ(dos_code_of_failure([&] { TextFile::open_append(dir / "missing.txt"); }), 2);
  try {
    TextFile::open_read(dir / "main1.dat");
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.detail, dir / "main1.dat");  // the path alone: the code's Greek text says why
  }
}

TEST(Files, FileExistsCountsHiddenAndReadOnlyFilesButNeverFolders) {
  TempFolder dir;
  dir.write("sxoleia.dat", "x");
  dir.write(".hidden", "x");
  dir.write("readonly.eap", "x");
  chmod((dir / "readonly.eap").c_str(), 0444);
  dir.make_folders("mhtr");
  EXPECT_TRUE(file_exists(dir / "sxoleia.dat"));
  EXPECT_TRUE(file_exists(dir / ".hidden"));
  EXPECT_TRUE(file_exists(dir / "readonly.eap"));
  EXPECT_FALSE(file_exists(dir / "mhtr"));
  EXPECT_FALSE(file_exists(dir / "missing"));
  EXPECT_FALSE(file_exists(dir / "sxoleia.dat/x"));
  EXPECT_TRUE(folder_exists(dir / "mhtr"));
  EXPECT_FALSE(folder_exists(dir / "sxoleia.dat"));
}

TEST(Files, ReadOnlyFileRefusesReadWriteOpen) {
  TempFolder dir;
  dir.write("readonly.eap", "x");
  const WriteProtectedFile protect(dir / "readonly.eap");
  if (!protect.holds()) GTEST_SKIP() << testing::kCannotWriteProtect;
  EXPECT_EQ(dos_code_of_failure([&] { BinaryFile::open(dir / "readonly.eap"); }), 5);
  BinaryFile file = BinaryFile::open(dir / "readonly.eap", BinaryFile::Access::read_only);
  std::array<std::uint8_t, 1> byte{};
  file.read_at(0, byte);
  EXPECT_EQ(byte[0], 'x');
  // Writing through the read-only handle is refused too (EBADF), and the file stays as it was.
  EXPECT_EQ(dos_code_of_failure([&] { file.write_at(0, bytes_of("y")); }), 6);
  EXPECT_EQ(dir.read("readonly.eap"), "x");
}

TEST(Files, BinaryFileAtOffsetsAndReadPastTheEnd) {
  TempFolder dir;
  BinaryFile file = BinaryFile::create(dir / "a.bin");
  file.write_at(4, bytes_of("wxyz"));
  EXPECT_EQ(file.size(), 8u);
  std::array<std::uint8_t, 6> out{};
  file.read_at(2, out);
  EXPECT_EQ(out, (std::array<std::uint8_t, 6>{0, 0, 'w', 'x', 'y', 'z'}));
  EXPECT_EQ(dos_code_of_failure([&] { file.read_at(5, out); }), 100);
  file.truncate(5);
  EXPECT_EQ(file.size(), 5u);
  file.flush();
  file.close();
  EXPECT_EQ(dir.read("a.bin"), std::string("\0\0\0\0w", 5));
  // Creating an existing file empties it.
  EXPECT_EQ(BinaryFile::create(dir / "a.bin").size(), 0u);
}

TEST(Files, RecordFileReadsTheWholeRecordsOfATornFileAndRefusesToAppend) {
  TempFolder dir;
  dir.write("code.eap", "AAAABBBBCC");  // two records of 4 and a torn one
  RecordFile records(BinaryFile::open(dir / "code.eap"), 4);
  EXPECT_EQ(records.count(), 2u);
  std::array<std::uint8_t, 4> record{};
  records.read(1, record);
  EXPECT_EQ(record, (std::array<std::uint8_t, 4>{'B', 'B', 'B', 'B'}));
  EXPECT_EQ(dos_code_of_failure([&] { records.read(2, record); }), 100);
  // Read whole, the torn tail is left out.
  EXPECT_EQ(records.read_all(), (std::vector<std::uint8_t>{'A', 'A', 'A', 'A', 'B', 'B', 'B', 'B'}));
  EXPECT_EQ(dos_code_of_failure([&] { records.append(bytes_of("DDDD")); }), 12);
  records.write(0, bytes_of("EEEE"));
  records.file().close();
  EXPECT_EQ(dir.read("code.eap"), "EEEEBBBBCC");  // the tail is still there

  dir.write("whole.eap", "AAAA");
  RecordFile whole(BinaryFile::open(dir / "whole.eap"), 4);
  whole.append(bytes_of("DDDD"));
  EXPECT_EQ(whole.count(), 2u);
  EXPECT_EQ(whole.read_all(), (std::vector<std::uint8_t>{'A', 'A', 'A', 'A', 'D', 'D', 'D', 'D'}));
}

TEST(Files, TextFileLinesEndInCrLfOrLfAndCtrlZEndsTheText) {
  TempFolder dir;
  dir.write("main1.dat", "first\r\nsecond\n\nlast");
  dir.write("dos.txt", "one\r\ntwo\x1A" "garbage\r\n");
  TextFile text = TextFile::open_read(dir / "main1.dat");
  EXPECT_EQ(text.read_line(), "first");
  EXPECT_EQ(text.read_line(), "second");
  EXPECT_EQ(text.read_line(), "");
  EXPECT_EQ(text.read_line(), "last");
  EXPECT_EQ(text.read_line(), std::nullopt);
  TextFile dos = TextFile::open_read(dir / "dos.txt");
  EXPECT_EQ(dos.read_line(), "one");
  EXPECT_EQ(dos.read_line(), "two");
  EXPECT_EQ(dos.read_line(), std::nullopt);
}

TEST(Files, TextFileWritesCreateAndAppend) {
  TempFolder dir;
  {
    TextFile out = TextFile::create(dir / "list.txt");
    out.write("line 1\r\n");
  }  // the destructor writes what is buffered
  TextFile more = TextFile::open_append(dir / "list.txt");
  more.write(std::string(5000, 'x'));
  more.write("\r\n");
  more.close();
  EXPECT_EQ(dir.read("list.txt"), "line 1\r\n" + std::string(5000, 'x') + "\r\n");
}

// Nobody sees a created file half-written: it takes its name when it is closed, and a file
// given up while an exception passes, or one whose writing fails, leaves the older file of
// that name as it was and nothing beside it.
TEST(Files, ACreatedTextFileReplacesTheOldOneOnlyWhenItIsClosed) {
  TempFolder dir;
  dir.write("SCH1.mis", "last month\r\n");
  auto folder_holds = [&dir] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    return names;
  };
  {
    TextFile list = TextFile::create(dir / "SCH1.mis");
    list.write(std::string(100 * 1024, 'x'));  // past one block: bytes are on the disk
    EXPECT_EQ(dir.read("SCH1.mis"), "last month\r\n");
    EXPECT_EQ(list.path(), dir / "SCH1.mis");
    try {
      TextFile given_up = TextFile::create(dir / "SCH1.xml");
      given_up.write(std::string(100 * 1024, 'y'));
      throw ProgramEnd{1};
    } catch (const ProgramEnd&) {
    }
    EXPECT_EQ(folder_holds().size(), 2u);  // SCH1.mis and the list's temporary file
    list.close();
  }
  EXPECT_EQ(dir.read("SCH1.mis"), std::string(100 * 1024, 'x'));
  EXPECT_EQ(folder_holds(), std::vector<std::string>{"SCH1.mis"});

  {
    testing::FileSizeLimit small_disk(4096);
    TextFile list = TextFile::create(dir / "SCH1.mis");
    list.write(std::string(8192, 'z'));
    try {
      list.close();
      FAIL() << "the disk did not fill up";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code, 101);
      EXPECT_EQ(e.detail, dir / "SCH1.mis");  // the file, not its temporary name
    }
  }
  EXPECT_EQ(dir.read("SCH1.mis"), std::string(100 * 1024, 'x'));
  EXPECT_EQ(folder_holds(), std::vector<std::string>{"SCH1.mis"});

  {
    testing::FileSizeLimit small_disk(4096);
    TextFile list = TextFile::create(dir / "SCH1.mis");
    EXPECT_EQ(dos_code_of_failure([&] { list.write(std::string(70 * 1024, 'z')); }), 101);
    EXPECT_NO_THROW(list.close());  // told once, when the block failed
  }
  EXPECT_EQ(dir.read("SCH1.mis"), std::string(100 * 1024, 'x'));
  EXPECT_EQ(folder_holds(), std::vector<std::string>{"SCH1.mis"});
}

// A run that posts closes its files whole first and puts them in place only once it has
// posted: until then the old file of the name stays as it was.
TEST(Files, ACreatedTextFileClosedUnplacedWaitsForPutInPlace) {
  TempFolder t;
  t.write("list.mis", "old");
  TextFile file = TextFile::create(t / "list.mis");
  file.write("new list");
  const std::optional<WrittenFile> written = file.close_unplaced();
  ASSERT_TRUE(written);
  EXPECT_EQ(written->path, t / "list.mis");
  EXPECT_EQ(t.read("list.mis"), "old");
  EXPECT_EQ(t.read(std::filesystem::path(written->temporary).filename().string()), "new list");
  put_in_place(*written);
  EXPECT_EQ(t.read("list.mis"), "new list");
  EXPECT_FALSE(file_exists(written->temporary));
  put_in_place(*written);  // put in place before (a run finished at the next start): nothing
  EXPECT_EQ(t.read("list.mis"), "new list");

  TextFile device = TextFile::create("/dev/null");
  device.write("x");
  EXPECT_FALSE(device.close_unplaced());  // written in place
  {
    testing::FileSizeLimit full_disk(4);
    TextFile cut = TextFile::create(t / "cut.mis");
    cut.write("more than four bytes");
    EXPECT_EQ(dos_code_of_failure([&] { cut.close_unplaced(); }), 101);
  }
  // The cut file's temporary is gone: the folder holds the list alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.path()),
                          std::filesystem::directory_iterator()), 1);
}

// A large file is handed to the disk megabyte by megabyte as it is written: its bytes are
// the ones written, in order, and a disk that fills up after the first megabytes still
// fails the file and leaves no temporary behind.
TEST(Files, ALargeCreatedFileHoldsEveryByteWrittenOrNone) {
  TempFolder t;
  std::string text;
  for (int line = 0; text.size() < 3 * 1024 * 1024 + 123; ++line)
    text += "line " + std::to_string(line) + "\r\n";
  TextFile file = TextFile::create(t / "big.xml");
  for (std::size_t at = 0; at < text.size(); at += 1000) file.write(std::string_view(text).substr(at, 1000));
  const std::optional<WrittenFile> written = file.close_unplaced();
  ASSERT_TRUE(written);
  put_in_place(*written);
  EXPECT_EQ(t.read("big.xml"), text);

  {
    testing::FileSizeLimit full_disk(2 * 1024 * 1024 + 10);
    TextFile cut = TextFile::create(t / "cut.xml");
    EXPECT_EQ(dos_code_of_failure([&] { cut.write(text); }), 101);
    // Never handed over to be put in place with bytes missing.
    EXPECT_EQ(dos_code_of_failure([&] { cut.close_unplaced(); }), 101);
  }
  EXPECT_EQ(list_folder(t.path()), (std::vector<FolderEntry>{{"big.xml", false}}));
}

// The outputs of one run are put in place together, each folder synchronised once; one put
// in place before is passed over. When a rename fails, the files put in place before it stay.
TEST(Files, SeveralFilesArePutInPlaceTogether) {
  TempFolder t;
  make_folder(t / "prints");
  make_folder(t / "xml");
  t.write("prints/S.mis.1-0.tmp", "list");
  t.write("xml/S.xml.1-0.tmp", "xml");
  t.write("prints/S.el1", "old bank list");
  const std::vector<WrittenFile> outputs = {{t / "prints/S.mis.1-0.tmp", t / "prints/S.mis"},
                                            {t / "prints/S.el2.1-0.tmp", t / "prints/S.el2"},  // gone
                                            {t / "xml/S.xml.1-0.tmp", t / "xml/S.xml"}};
  put_in_place(outputs);
  EXPECT_EQ(list_folder(t / "prints"), (std::vector<FolderEntry>{{"S.el1", false}, {"S.mis", false}}));
  EXPECT_EQ(t.read("prints/S.mis"), "list");
  EXPECT_EQ(list_folder(t / "xml"), (std::vector<FolderEntry>{{"S.xml", false}}));

  t.write("prints/S.mis.2-0.tmp", "second list");
  t.write("prints/S.el3.2-0.tmp", "bank list");
  make_folder(t / "xml/S2.xml");  // a folder of the name cannot be replaced
  t.write("xml/S2.xml/inside", "x");
  t.write("xml/S2.xml.2-0.tmp", "second xml");
  const std::vector<WrittenFile> second = {{t / "prints/S.mis.2-0.tmp", t / "prints/S.mis"},
                                           {t / "xml/S2.xml.2-0.tmp", t / "xml/S2.xml"},
                                           {t / "prints/S.el3.2-0.tmp", t / "prints/S.el3"}};
  try {
    put_in_place(second);
    FAIL() << "a folder was replaced";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 5);
    EXPECT_EQ(e.detail, t / "xml/S2.xml");
  }
  EXPECT_EQ(t.read("prints/S.mis"), "second list");
  EXPECT_EQ(t.read("xml/S2.xml.2-0.tmp"), "second xml");
  EXPECT_EQ(t.read("prints/S.el3.2-0.tmp"), "bank list");  // not reached
}

TEST(Files, AFullDiskIsReportedWhenTheTextIsClosed) {
  TextFile full = TextFile::create("/dev/full");
  full.write("a line\r\n");
  EXPECT_EQ(dos_code_of_failure([&] { full.close(); }), 101);
}

TEST(Files, FolderOperations) {
  TempFolder dir;
  dir.write("temp.bak", "old");
  dir.write("code.eap", "new");
  EXPECT_EQ(dos_code_of_failure([&] { rename_file(dir / "code.eap", dir / "temp.bak"); }), 5);
  delete_file(dir / "temp.bak");
  rename_file(dir / "code.eap", dir / "temp.bak");
  EXPECT_EQ(dir.read("temp.bak"), "new");
  EXPECT_EQ(dos_code_of_failure([&] { delete_file(dir / "code.eap"); }), 2);
  make_folder(dir / "mhtr");
  EXPECT_EQ(dos_code_of_failure([&] { make_folder(dir / "mhtr"); }), 5);
  EXPECT_EQ(dos_code_of_failure([&] { make_folder(dir / "xml/sub"); }), 3);
  EXPECT_EQ(list_folder(dir.path()), (std::vector<FolderEntry>{{"mhtr", true}, {"temp.bak", false}}));
  EXPECT_EQ(dos_code_of_failure([&] { list_folder(dir / "euro"); }), 3);
}

TEST(Files, ReplacingRenameAndFolderSync) {
  TempFolder dir;
  dir.write("code.eap", "old");
  dir.write("code.eap.new", "new");
  replace_file(dir / "code.eap.new", dir / "code.eap");
  EXPECT_EQ(dir.read("code.eap"), "new");
  EXPECT_EQ(list_folder(dir.path()), (std::vector<FolderEntry>{{"code.eap", false}}));
  EXPECT_EQ(dos_code_of_failure([&] { replace_file(dir / "code.eap.new", dir / "code.eap"); }), 2);
  sync_folder(dir.path());
  EXPECT_EQ(dos_code_of_failure([&] { sync_folder(dir / "mhtr"); }), 3);
}

TEST(Files, ModificationTimeIsLocalDateAndTime) {
  TempFolder dir;
  dir.write("permpay.exe", "");
  // 5 March 2024 09:07:00 UTC; the tests run with TZ=UTC.
  timeval times[2] = {{1709629620, 0}, {1709629620, 0}};
  ASSERT_EQ(utimes((dir / "permpay.exe").c_str(), times), 0);
  EXPECT_EQ(file_modification_time(dir / "permpay.exe"), (DateTime{{5, 3, 2024}, 9, 7, 0}));
  EXPECT_EQ(dos_code_of_failure([&] { file_modification_time(dir / "subpay.exe"); }), 2);
}

}  // namespace
}  // namespace payroll
