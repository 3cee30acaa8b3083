/*
 * Runs the staff file operations on real files in a temporary working folder. A service is a pair
 * of files, employees in the folder and registers under "mhtr", with one register record for each
 * employee record. The tests check that appends extend both files together, that a damaged file of
 * either kind stops them before anything is written, and that both record layouts keep their
 * sizes.
 */
#include "store/staff_file.h"

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/record_file.h"
#include "store/record_maintenance.h"
#include "store/staff_file_testing.h"

namespace payroll {
namespace {

using Orders = std::vector<std::uint16_t>;

// Each test gets its own working folder, so the files of one cannot reach another.
class StaffFileTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder_;
};

TEST_F(StaffFileTest, AppendWritesTheRecordAndAnEmptyRegisterRecord) {
  folder_.write_service("SCH1", staff_with_orders({1}));
  StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
  const EmployeeRecord r = staff_record(2, 2);
  file.append(r);
  EXPECT_EQ(file.count(), 2u);
  // Records are read by position from 0, so the appended second record is number 1.
  EXPECT_EQ(file.read(1), r);
  EXPECT_EQ(folder_.register_file_size("SCH1"), 2u * 6775u);
  // With two records, position 2 is just past the end; write refuses it as well, so a file grows
  // only through append.
  EXPECT_THROW(file.read(2), IoError);
  EXPECT_THROW(file.write(2, r), IoError);
}

TEST_F(StaffFileTest, DamagedFileReadsItsWholeRecordsAndRefusesAppends) {
  std::string bytes = employee_file_bytes(staff_with_orders({1, 2}));
  // The 100 stray bytes are less than a 514-byte record, so the file holds two whole records and a
  // fragment.
  bytes.append(100, 'x');
  folder_.write_service("SCH1", {});
  TempWorkingFolder::write_bytes(folder_.path() / "SCH1.eap", bytes);
  // The register file is whole and matches the two records, which leaves the employee file as the
  // only cause of the refusal.
  TempWorkingFolder::write_bytes(folder_.path() / "mhtr" / "SCH1.mtr", register_file_bytes(2));
  StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
  EXPECT_EQ(list_orders(file), (Orders{1, 2}));
  try {
    file.append(staff_record(3, 3));
    FAIL() << "append to a damaged file";
  } catch (const RecordRefused& e) {
    EXPECT_NE(std::string(e.what()).find("SCH1.eap"), std::string::npos) << e.what();
  }
  // Both sizes are as before: the fragment is neither cut off nor written over, and no register
  // record was added.
  EXPECT_EQ(folder_.employee_file_size("SCH1"), 2u * 514u + 100u);
  EXPECT_EQ(folder_.register_file_size("SCH1"), 2u * 6775u);
}

TEST_F(StaffFileTest, MissingFilesAreDosErrors) {
  try {
    StaffFile file = open_host_staff_file(folder_.path(), "NONE");
    FAIL();
  } catch (const IoError& e) {
    // DOS error 2 is a file not found; error 3 below is a path not found, as the folder itself is
    // missing.
    EXPECT_EQ(e.code, 2);
  }
  try {
    StaffFile file = open_host_staff_file(folder_.path() / "nofolder", "NONE");
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 3);
  }
}

TEST_F(StaffFileTest, FileNamesMatchWithoutRegardToCase) {
  // The service is opened as "SCH3" while the employee file's name has its cases swapped, which a
  // host with case-sensitive names would not match by itself.
  TempWorkingFolder::write_bytes(folder_.path() / "sch3.EAP",
                                 employee_file_bytes(staff_with_orders({1})));
  TempWorkingFolder::write_bytes(folder_.path() / "mhtr" / "SCH3.mtr", register_file_bytes(1));
  StaffFile file = open_host_staff_file(folder_.path(), "SCH3");
  EXPECT_EQ(file.count(), 1u);
}

TEST_F(StaffFileTest, DamagedRegisterFileRefusesAppendsToo) {
  folder_.write_service("SCH1", staff_with_orders({1}));
  // One byte too many damages the register file while the employee file stays whole.
  TempWorkingFolder::write_bytes(folder_.path() / "mhtr" / "SCH1.mtr",
                                 register_file_bytes(1) + "x");
  StaffFile file = open_host_staff_file(folder_.path(), "SCH1");
  EXPECT_THROW(file.append(staff_record(2, 2)), RecordRefused);
  // Still one record: the register file is checked before the employee record is written, so the
  // two files cannot fall out of step.
  EXPECT_EQ(folder_.employee_file_size("SCH1"), 514u);
}

// subpay's files: 400-byte records, each with a 5875-byte register record; the
// maintenance reads and writes them through the same operations.
TEST_F(StaffFileTest, SubpayFilesKeepTheirOwnRecordSizes) {
  TempWorkingFolder::write_bytes(folder_.path() / "ANA1.eap", "");
  TempWorkingFolder::write_bytes(folder_.path() / "mhtr" / "ANA1.mtr", "");
  SubpayStaffFile file = open_host_subpay_staff_file(folder_.path(), "ANA1");
  for (int i = 0; i < 3; ++i) create_employee(file, SubpayRecord::new_record(2012));
  EXPECT_EQ(folder_.employee_file_size("ANA1"), 3u * 400u);
  EXPECT_EQ(folder_.register_file_size("ANA1"), 3u * 5875u);
  // The third record, at position 2, carries number 3: record numbers count from 1.
  EXPECT_EQ(file.read(2).record_no(), 3u);
  EXPECT_EQ(file.read(2).branch(), "ΠΕ2"_cp);  // the subpay defaults kept
  delete_employee(file, 0);
  // The deleted record keeps its place in the file with order 0, and the other two are numbered 1
  // and 2.
  EXPECT_EQ(list_orders(file), (Orders{0, 1, 2}));
  // A permpay file (514 bytes) is a damaged subpay file: nothing is appended to it.
  folder_.write_service("SCH1", staff_with_orders({1}));
  // Read as 400-byte records, the 514 bytes are one record and 114 left over.
  SubpayStaffFile permpay_file = open_host_subpay_staff_file(folder_.path(), "SCH1");
  EXPECT_THROW(create_employee(permpay_file, SubpayRecord::new_record(2012)), RecordRefused);
  EXPECT_EQ(folder_.employee_file_size("SCH1"), 514u);
}

}  // namespace
}  // namespace payroll
