/*
 * Moves whole records between a numbered record file and the typed employee and register records,
 * the register's buffer being sized from the item count the file was opened with.
 */
#include "reports/list_files.h"

#include <vector>

namespace payroll {

EmployeeRecord RecordEmployeeFile::read(std::size_t n) {
  EmployeeRecord::Bytes bytes{};
  file_.read(n, bytes);
  return EmployeeRecord(bytes);
}

RegisterRecord RecordRegisterFile::read(std::size_t n) {
  std::vector<std::uint8_t> bytes(RegisterRecord::record_size(item_count_));
  file_.read(n, bytes);
  return RegisterRecord(item_count_, bytes);
}

void RecordRegisterFile::write(std::size_t n, const RegisterRecord& record) {
  file_.write(n, record.bytes());
}

}  // namespace payroll
