/*
 * Checks the write for both programs' record sizes, 514 and 400 bytes: the record number, the byte
 * offset and the bytes themselves, and that a record whose size differs from the file's is
 * refused.
 */
#include "reports/lists/closed_record_write.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/base/cp737.h"
#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {
namespace {

// Takes either program's record, since it needs only bytes(). Comparing with it covers the whole
// record, not just the fields a test sets.
template <typename Record>
std::string bytes_of(const Record& record) {
  return std::string(record.bytes().begin(), record.bytes().end());
}

TEST(ClosedRecordWrite, PutsPermpaysWholeRecordAtItsPlace) {
  EmployeeRecord record;
  record.set_surname("ΑΛΦΑ"_cp);
  record.set_pay_grade(17);
  const JournalEntry write = closed_record_write(2, record.bytes(), 514);
  EXPECT_EQ(write.file, JournalFile::employee_file);
  EXPECT_EQ(write.record, 2u);
  EXPECT_EQ(write.offset, 1028u);  // 2 × 514
  EXPECT_EQ(write.bytes, bytes_of(record));
}

TEST(ClosedRecordWrite, PutsTheSubstitutesOwnRecordAtItsPlace) {
  SubpayRecord record;
  record.set_list_order(4);
  record.set_register_no("123456789");
  const JournalEntry write = closed_record_write(3, record.bytes(), 400);
  EXPECT_EQ(write.record, 3u);
  EXPECT_EQ(write.offset, 1200u);  // 3 × 400
  ASSERT_EQ(write.bytes.size(), 400u);
  EXPECT_EQ(write.bytes, bytes_of(record));
}

TEST(ClosedRecordWrite, RefusesARecordThatIsNotTheFilesOwn) {
  // permpay's 514 bytes cut to 400 would land a foreign layout on a substitute, and a
  // short record would leave the rest of its place stale.
  const EmployeeRecord permpay;
  const SubpayRecord substitute;
  // One record is too long for its file and the other too short; both must throw, even at position
  // 0, where the offset would be 0 for either size.
  EXPECT_THROW(closed_record_write(0, permpay.bytes(), 400), std::logic_error);
  EXPECT_THROW(closed_record_write(0, substitute.bytes(), 514), std::logic_error);
}

}  // namespace
}  // namespace payroll
