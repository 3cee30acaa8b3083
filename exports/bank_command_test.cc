/*
 * Runs the batch command against real files in a temporary folder and checks its status, its two
 * text streams and the bytes it leaves on disk. The fixture writes a sample list there and fixes
 * today's date, the payroll month and the service codes, so that the defaults can be foretold.
 * Tests call run() with the command's words and then read the payment file or list the folder. The
 * byte offsets they use follow the record layouts of the banks.
 */
#include "exports/bank_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "exports/bank_test_list.h"

namespace payroll {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as two bytes, which the size checks count. A file that cannot be opened
// reads as an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Names are relative to the folder, subfolders included, and sorted because the iterator promises
// no order.
std::vector<std::string> folder_entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Holds one temporary folder per test, so files written by one test are not seen by another.
class BankCommand : public ::testing::Test {
 protected:
  BankCommand() {
    std::string pattern = (fs::temp_directory_path() / "bank_command_XXXXXX").string();
    // mkdtemp replaces the six X's inside the string's own buffer and creates the folder, hence
    // the writable data().
    folder_ = mkdtemp(pattern.data());
    list_ = folder_ / "SCH1.el3";
    std::ofstream(list_, std::ios::binary) << testing::sample_bank_list();
    // The 10th of January with February as payroll month: the default debit dates expected below
    // are worked from these values.
    env_.today = {10, 1, 2025};
    env_.pay_month = 2;
    env_.pay_year = 2025;
    // In order: the 20-digit account, the customer code and the contract number.
    env_.service = {"00112233445566778899", "1234567", "0042"};
  }
  ~BankCommand() override { fs::remove_all(folder_); }

  // Empties both streams first, so the checks after a call see that run's text only.
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return run_bank_command(args, out_, err_, env_);
  }

  fs::path folder_;
  fs::path list_;
  BankCommandEnvironment env_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(BankCommand, EuroBankWithoutDisketteWritesIntoTheEuroFolder) {
  // The current folder belongs to the whole process. It is put back before the first ASSERT, which
  // would leave the test at once, and before the destructor removes the folder.
  fs::path was = fs::current_path();
  fs::current_path(folder_);
  fs::create_directory("euro");
  int status = run({"--bank", "eurobank", "--list", "SCH1.el3", "--payroll-number", "12"});
  // The file name carries payroll number 12 as seven digits.
  std::string bytes = read_file("euro/F0000012.606");
  fs::current_path(was);

  ASSERT_EQ(status, 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  // Defaults: charge 0, debit date 16/01/2025 (today the 10th, payroll month February), the
  // list title as reason.
  EXPECT_EQ(bytes.substr(0, 62), "1234567" "000012" "H" "00112233445566778899" "00003"
                                 "0000000123506" "20250116" "00");
  EXPECT_EQ(bytes.substr(62, 30), std::string("ΙΑΝΟΥΑΡΙΟΣ 2025"_cp) + std::string(15, ' '));
  // A header of 139 bytes and three details of 115, line ends included.
  EXPECT_EQ(bytes.size(), 139u + 3 * 115);
  // 1234.56 + 0.20 + 0.30 = 1235.06, with nothing kept back.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1235.06\n Κρατήσεις : 0.00\n"
                       "Αρχεία:\n  euro\\F0000012.606\n");
}

TEST_F(BankCommand, PiraeusFileGoesBesideTheList) {
  ASSERT_EQ(run({"--bank", "piraeus", "--list", list_.string()}), 0) << err_.str();
  std::string bytes = read_file(folder_ / "SCH1.pir");
  // Header, three details and the charges record.
  ASSERT_EQ(bytes.size(), 5u * 134);  // the default charge 0.30 gives a charges record
  // The title has 15 characters and its field 16, so one blank follows; 1 + 6 + 16 = 23.
  EXPECT_EQ(bytes.substr(0, 23), "M" "250116" + std::string("ΙΑΝΟΥΑΡΙΟΣ 2025 "_cp));
  // The diskette number, 1 when no flag gives it, comes after those 23 characters and a 13-digit
  // account.
  EXPECT_EQ(bytes.substr(36, 2), "01");
  // The summary shows only the last folder of the path, joined with a DOS backslash.
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1234.76\n Κρατήσεις : 0.30\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\SCH1.pir\n");

  // A charge of 0 leaves out the charges record, so four records remain.
  ASSERT_EQ(run({"--bank", "piraeus", "--list", list_.string(), "--file-name", "ΜΙΣΘ01",
                 "--charge", "0", "--disk-number", "3"}), 0);
  bytes = read_file(folder_ / "ΜΙΣΘ01.pir");
  EXPECT_EQ(bytes.size(), 4u * 134);
  EXPECT_EQ(bytes.substr(36, 2), "03");
}

TEST_F(BankCommand, FlagsTakeThePlaceOfTheDialogFields) {
  fs::path output = folder_ / "alpha.txt";
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--disk-number", "7",
                 "--debit-date", "05/02/2025", "--reason", "ΜΙΣΘΟΔΟΣΙΑ", "--charge", "0.30",
                 "--output", output.string()}), 0) << err_.str();
  std::string bytes = read_file(output);
  EXPECT_EQ(bytes.substr(0, 40), "0" "000" "4770114" "25" "007" "0001" +
                                     std::string("ΜΙΣΘΟΔΟΣΙΑ"_cp) + std::string(10, ' '));
  // 82 skips the file header with its CR LF; the date follows 1 + 3 + 2 + 15 characters of the
  // batch header.
  EXPECT_EQ(bytes.substr(82 + 21, 6), "250205");
  // The sum follows the six-digit date and the five-digit count: 1235.06 less one charge of 0.30.
  EXPECT_EQ(bytes.substr(82 + 32, 13), "0000000123476");
}

// The default debit date here is the 13th, where the other banks' tests above get the 16th.
TEST_F(BankCommand, AgrotikiTakesTodayAndItsOwnDebitDate) {
  fs::path output = folder_ / "pay.dat";
  ASSERT_EQ(run({"--bank", "agrotiki", "--list", list_.string(), "--output", output.string()}), 0);
  std::string bytes = read_file(output);
  ASSERT_EQ(bytes.size(), 5u * 110);
  EXPECT_EQ(bytes.substr(0, 16), "1" "43" "12345" "10012025");
  // The last ten characters of the first detail, which is the second record.
  EXPECT_EQ(bytes.substr(2 * 110 - 10, 10), "13012025  ");
  EXPECT_EQ(out_.str(), " Ατομα : 3\n Συνολικό Ποσό : 1235.06\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\pay.dat\n");
}

// Every case must fail before anything is created, whichever flag is wrong.
TEST_F(BankCommand, BadFlagsWriteNothing) {
  const std::string list = list_.string();
  const std::string output = (folder_ / "out").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--bank", "eurobank"}, "--list is missing"},
      {{"--list", list}, "--bank is missing"},
      {{"--bank", "ethniki", "--list", list}, "unknown bank \"ethniki\""},
      {{"--bank", "eurobank", "--list", list, "--colour", "red"}, "unknown argument \"--colour\""},
      {{"--bank", "eurobank", "--list", list, "--charge"}, "--charge needs a value"},
      {{"--bank", "eurobank", "--list", list, "--list", list}, "--list is given twice"},
      {{"--bank", "eurobank", "--list", list, "--disk-number", "1"},
       "--disk-number is not used by eurobank"},
      {{"--bank", "agrotiki", "--list", list, "--charge", "0.30"}, "--charge is not used by agrotiki"},
      {{"--bank", "eurobank", "--list", list, "--payroll-number", "100000"},
       "--payroll-number must be a whole number from 0 to 99999"},
      {{"--bank", "piraeus", "--list", list, "--disk-number", "100"},
       "--disk-number must be a whole number from 0 to 99"},
      {{"--bank", "alpha", "--list", list, "--disk-number", "-1"},
       "--disk-number must be a whole number from 0 to 999"},
      {{"--bank", "alpha", "--list", list, "--debit-date", "15/13/2025"},
       "--debit-date \"15/13/2025\" is not a date DD/MM/YYYY"},
      {{"--bank", "alpha", "--list", list, "--charge", "0,30"}, "--charge \"0,30\" is not an amount"},
      {{"--bank", "alpha", "--list", list, "--charge", "-1"}, "--charge \"-1\" is not an amount"},
      {{"--bank", "piraeus", "--list", list, "--file-name", "ABCDEFGHI"},
       "--file-name must have 1 to 8 characters"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Also puts a flag right behind the bare "--charge", which must not be taken for its value.
    args.insert(args.end(), {"--output", output});
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(args), 2);
    // Only the first line is compared, since the usage text follows it.
    EXPECT_EQ(err_.str().substr(0, err_.str().find('\n')), "--bank: " + c.message);
    EXPECT_NE(err_.str().find("usage: permpay --bank"), std::string::npos);
    EXPECT_EQ(out_.str(), "");
    // Neither the output nor a temporary file may appear beside the list.
    EXPECT_EQ(folder_entries(folder_), std::vector<std::string>{"SCH1.el3"});
  }
}

TEST_F(BankCommand, ExistingFileIsOverwrittenAndAFailedRunLeavesNothing) {
  fs::path output = folder_ / "bank";
  std::ofstream(output) << "an older and much longer payment file than the new one\r\n";
  // Two headers and three details of 80 characters and CR LF replace the older file.
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  EXPECT_EQ(read_file(output).size(), 5u * 82);
  // A list of nobody pays nobody: it says so and the file stays as it was.
  const std::string paid = read_file(output);
  // An empty file is a readable list without entries, so the status is 0 rather than an error.
  list_ = folder_ / "empty.el1";
  std::ofstream(list_).flush();
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  EXPECT_EQ(out_.str(), "Δεν υπάρχουν εργαζόμενοι για πληρωμή\n");
  EXPECT_EQ(read_file(output), paid);

  list_ = folder_ / "SCH1.el3";
  try {
    // The folder "no" does not exist; DOS code 3 means path not found, and code 2 below means file
    // not found.
    run({"--bank", "alpha", "--list", list_.string(), "--output", (folder_ / "no" / "bank").string()});
    FAIL() << "no error for a missing folder";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 3);
  }
  try {
    run({"--bank", "alpha", "--list", (folder_ / "missing.el1").string(), "--output", output.string()});
    FAIL() << "no error for a missing list";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 2);
  }
  // Shows that no "bank.tmp" stayed behind after the failures.
  EXPECT_EQ(folder_entries(folder_), (std::vector<std::string>{"SCH1.el3", "bank", "empty.el1"}));
}

// A bad amount is a warning and not a failure: the person is still counted and written, with an
// amount of 0.
TEST_F(BankCommand, ListWarningsGoToTheErrorStream) {
  std::string text = "x\r\n----\r\n";
  text += "ΑΛΦΑ                    111                12,a\r\n"_cp;
  std::ofstream(list_, std::ios::binary | std::ios::trunc) << text;
  fs::path output = folder_ / "bank";
  ASSERT_EQ(run({"--bank", "alpha", "--list", list_.string(), "--output", output.string()}), 0);
  EXPECT_EQ(err_.str(), list_.string() + ": line 3: amount \"12,a\" is not a number\n");
  EXPECT_EQ(out_.str(), " Ατομα : 1\n Συνολικό Ποσό : 0.00\n Κρατήσεις : 0.00\nΑρχεία:\n  " +
                           folder_.filename().string() + "\\bank\n");
}

}  // namespace
}  // namespace payroll
