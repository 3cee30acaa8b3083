/*
 * Runs the employee and register adapters over real files in a temporary folder. The cases cover
 * reading out of order, the error past the last record, and rewriting a whole record or one slot
 * without disturbing its neighbours.
 */
#include "reports/lists/list_files.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

TEST(ListFiles, EmployeeFileReadsEveryRecordInAnyOrderAndFailsPastTheEnd) {
  testing::TempFolder temp;
  const std::string path = temp.path() + "/S.eap";
  RecordFile file(BinaryFile::create(path), EmployeeRecord::kSize);
  for (int n = 0; n < 300; ++n) {  // more than two read-ahead blocks
    EmployeeRecord r;
    r.set_list_order(static_cast<std::uint16_t>(n + 1));
    file.append(r.bytes());
  }
  RecordEmployeeFile employees(file);
  ASSERT_EQ(employees.record_count(), 300u);
  // Each record was given its index plus one as list order, so a read from the wrong offset shows
  // up at once.
  for (std::size_t n : {299u, 0u, 150u, 127u, 128u, 298u, 1u})
    EXPECT_EQ(employees.read(n).list_order(), n + 1) << n;
  try {
    // The records are 0 to 299, so 300 is the first index past the end.
    employees.read(300);
    FAIL() << "read past the end";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 100);
  }
}

TEST(ListFiles, RegisterRecordsAreReadAndWrittenInPlace) {
  testing::TempFolder temp;
  RecordFile file(BinaryFile::create(temp.path() + "/S.mtr"), RegisterRecord::record_size(45));
  file.append(RegisterRecord().bytes());
  file.append(RegisterRecord().bytes());
  RecordRegisterFile reg(file, kPermpayItemCount);
  RegisterRecord r = reg.read(1);
  r.set_slot_mark(3, 1);
  r.set_amount(3, 14, 1234.56);
  reg.write(1, r);
  EXPECT_EQ(reg.read(1), r);
  // A slot written alone leaves the other slots of the file as they were.
  RegisterRecord changed = r;
  // Slot 3 is cleared in memory only; since slot 4 alone is written, the file must still hold slot
  // 3's mark.
  changed.set_slot_mark(3, 0);
  changed.set_slot_mark(4, 1);
  changed.set_amount(4, 0, 5);
  reg.write_slot(1, changed, 4);
  RegisterRecord want = r;
  want.set_slot_mark(4, 1);
  want.set_amount(4, 0, 5);
  EXPECT_EQ(reg.read(1), want);
  EXPECT_EQ(reg.read(0), RegisterRecord());
  EXPECT_EQ(file.count(), 2u);
  EXPECT_NO_THROW(reg.check_record(1));
  EXPECT_THROW(reg.check_record(2), IoError);
}

}  // namespace
}  // namespace payroll
