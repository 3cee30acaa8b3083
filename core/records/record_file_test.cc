/*
 * These tests check the arithmetic around fixed-size record files: how many whole records a byte
 * size holds, when a file may grow, and where the two 16-bit counters stop. Sizes and counters are
 * passed in directly, and the only record bytes are built in memory. Refusals arrive as
 * RecordRefused, with code page 737 text that is converted to UTF-8 before it is compared.
 */
#include "core/records/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/records/employee_record.h"

namespace payroll {
namespace {

// Three employee records one after the other, cut at every length from empty to whole:
// the whole records before the cut read back intact, and only a whole file takes an append.
TEST(RecordFileTest, EveryTruncationOfAThreeRecordFile) {
  std::vector<std::uint8_t> file;
  std::vector<EmployeeRecord> written;
  for (std::uint16_t order = 1; order <= 3; ++order) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_list_order(order);
    r.set_record_no(order);
    // Surnames of one, two and three letters help tell the records apart, so one read from the
    // wrong offset does not match.
    r.set_surname(std::string(order, 'A'));
    written.push_back(r);
    file.insert(file.end(), r.bytes().begin(), r.bytes().end());
  }

  for (std::size_t size = 0; size <= file.size(); ++size) {
    // Size 1000 gives 1 whole record and 486 bytes over, so an append is refused; size 0 has no
    // remainder and accepts one.
    const std::uint64_t whole = size / 514;
    EXPECT_EQ(record_file_shape(size, 514), (RecordFileShape{whole, size % 514})) << "size " << size;
    ASSERT_EQ(record_count(size, 514), whole) << "size " << size;
    for (std::size_t n = 0; n < whole; ++n)
      EXPECT_EQ(EmployeeRecord(std::span(file).subspan(n * 514, 514)), written[n]) << "size " << size;
    if (size % 514 == 0)
      EXPECT_NO_THROW(check_appendable("SCH1.eap", size, 514)) << "size " << size;
    else
      EXPECT_THROW(check_appendable("SCH1.eap", size, 514), RecordRefused) << "size " << size;
  }
}

TEST(RecordFileTest, RefusedAppendNamesTheFileAndItsSize) {
  try {
    check_appendable("MHTR\\SCH1.mtr", 6775 * 2 + 10, 6775);
    FAIL() << "append to a damaged register accepted";
  } catch (const RecordRefused& e) {
    EXPECT_EQ(cp737_to_utf8(e.what()), "Κατεστραμμένο αρχείο MHTR\\SCH1.mtr (13560 bytes): δεν γίνεται προσθήκη");
  }
}

TEST(RecordFileTest, NumbersStopAt65535InsteadOfWrappingToADeletedRecord) {
  EXPECT_EQ(next_list_order(0), 1);  // empty file, or only deleted records
  EXPECT_EQ(next_list_order(41), 42);
  EXPECT_EQ(next_list_order(65534), 65535);
  try {
    next_list_order(65535);
    FAIL() << "list_order wrapped";
  } catch (const RecordRefused& e) {
    EXPECT_EQ(cp737_to_utf8(e.what()), "Η σειρά κατάστασης έφτασε το 65535: δεν γίνεται άλλη εγγραφή");
  }

  EXPECT_EQ(next_record_no(0), 1);
  EXPECT_EQ(next_record_no(65534), 65535);
  try {
    next_record_no(65535);
    FAIL() << "record_no wrapped";
  } catch (const RecordRefused& e) {
    EXPECT_EQ(cp737_to_utf8(e.what()), "Το αρχείο έχει ήδη 65535 εγγραφές: δεν γίνεται άλλη εγγραφή");
  }
  // The count must arrive unnarrowed: cut to 16 bits, 70000 would be 4464 and pass.
  EXPECT_THROW(next_record_no(70000), RecordRefused);
}

}  // namespace
}  // namespace payroll
