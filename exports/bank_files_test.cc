#include "exports/bank_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/failure.h"
#include "exports/bank_test_list.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using testing::TempFolder;

std::vector<std::string> file_names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

// C:\ is inst/ with PRINTS\SCH1.el3 and the folder euro; D:\ is other/; A: is floppy/ when
// a diskette is in.
class BankFiles : public ::testing::Test {
 protected:
  BankFiles() {
    dir_.write("inst/PRINTS/SCH1.el3", testing::sample_bank_list());
    dir_.make_folders("inst/euro");
    dir_.make_folders("other");
    dir_.make_folders("floppy");
  }
  DosPathMapper mapper(bool diskette) const {
    DosPathMapper m({dir_ / "inst", diskette ? dir_ / "floppy" : "", {{'D', dir_ / "other"}}});
    m.change_folder("PRINTS");
    return m;
  }
  BankTotals write_alpha(std::string_view name, const DosPathMapper& m) {
    BankDialog dialog;
    dialog.debit_date = {16, 12, 2024};
    return write_payment_file(name, m, BankFormat::alpha, read_bank_list_file("SCH1.el3", m),
                              dialog, BankContext{});
  }
  static int failure_code(auto&& operation) {
    try {
      operation();
    } catch (const IoError& e) {
      return e.code;
    }
    return 0;
  }

  TempFolder dir_;
};

TEST_F(BankFiles, DisketteFolderRule) {
  const DosPathMapper with_diskette = mapper(true);
  DosPathMapper without = mapper(false);
  struct Case {
    const DosPathMapper& paths;
    std::string name;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {with_diskette, "a:F0000012.606", "a:F0000012.606"},
      {without, "a:F0000012.606", "C:\\euro\\F0000012.606"},  // one "\" after "a:" at most
      {without, "a:\\bank", "C:\\euro\\bank"},
      {without, "A:\\pay.dat", "C:\\euro\\pay.dat"},
      {without, "SCH1.pir", "SCH1.pir"},
      {without, "c:\\a:x", "c:\\a:x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(diskette_folder_rule(c.name, c.paths), c.expected) << c.name;
  without.change_folder("D:\\");
  EXPECT_EQ(diskette_folder_rule("a:\\bank", without), "D:\\euro\\bank");
}

TEST_F(BankFiles, PaymentFileReplacesAnOldOneAndLeavesNoTemporaryFile) {
  dir_.write("inst/euro/bank", std::string(1000, 'x'));
  const BankTotals totals = write_alpha("C:\\euro\\bank", mapper(false));
  const std::string bytes = dir_.read("inst/euro/bank");
  // File header, batch header and three details of 80 characters, each with CR LF.
  ASSERT_EQ(bytes.size(), 5u * 82);
  EXPECT_EQ(bytes.substr(0, 18), "0000477011424000" "00");
  EXPECT_EQ(bytes.substr(80, 2), "\r\n");
  EXPECT_EQ(totals.employees, 3);
  EXPECT_DOUBLE_EQ(totals.sent, 1235.06);
  EXPECT_EQ(file_names(dir_ / "inst/euro"), std::vector<std::string>{"bank"});
}

TEST_F(BankFiles, FailuresThrowTheirDosCodeAndLeaveNoFile) {
  const DosPathMapper m = mapper(false);
  std::filesystem::remove(dir_ / "inst/euro");
  EXPECT_EQ(failure_code([&] { write_alpha("C:\\euro\\bank", m); }), 3);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "inst/euro"));
  EXPECT_EQ(failure_code([&] { write_alpha("nul", m); }), 5);
  EXPECT_EQ(failure_code([&] { read_bank_list_file("SCH1.el9", m); }), 2);
  // A diskette name when no diskette is in and no euro folder either: the folder is missing.
  EXPECT_EQ(failure_code([&] { write_alpha("a:\\bank", m); }), 3);
  // A folder of the name: nothing is written, and no temporary file is left.
  dir_.make_folders("inst/PRINTS/bank");
  EXPECT_EQ(failure_code([&] { write_alpha("bank", m); }), 5);
  EXPECT_EQ(file_names(dir_ / "inst/PRINTS").size(), 2u);  // SCH1.el3 and the folder
}

TEST_F(BankFiles, ARefusedConversionCreatesNoFile) {
  const DosPathMapper m = mapper(false);
  BankList list;
  list.entries.resize(1);
  list.entries[0].amount = 100000000.00;  // one digit more than Alpha Bank's cents(10)
  EXPECT_THROW(write_payment_file("C:\\euro\\bank", m, BankFormat::alpha, list, BankDialog{},
                                  BankContext{}),
               BankFileRefused);
  EXPECT_TRUE(file_names(dir_ / "inst/euro").empty());
}

// A name for drive A: as a clerk types it in a dialog goes where the diskette-folder rule
// sends it, whoever applied the rule before.
TEST_F(BankFiles, PaymentFileForADisketteThatIsNotThereGoesToEuro) {
  write_alpha("a:\\pay2.dat", mapper(false));
  EXPECT_EQ(dir_.read("inst/euro/pay2.dat").size(), 5u * 82);
  write_alpha("a:\\pay2.dat", mapper(true));
  EXPECT_EQ(dir_.read("floppy/pay2.dat").size(), 5u * 82);
}

}  // namespace
}  // namespace payroll
