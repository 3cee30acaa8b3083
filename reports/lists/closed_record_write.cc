/*
 * Turns one whole record into an employee-file journal entry; it writes nothing itself.
 */
#include "reports/lists/closed_record_write.h"

#include <stdexcept>
#include <string>

namespace payroll {

JournalEntry closed_record_write(std::size_t n, std::span<const std::uint8_t> record,
                                 std::size_t record_size) {
  if (record.size() != record_size)
    throw std::logic_error("a paid employee's record of " + std::to_string(record.size()) +
                           " bytes does not fit the employee file's records of " +
                           std::to_string(record_size));
  // The offset is multiplied in 64 bits: n = 2 with 514-byte records gives 1028. The bytes are
  // copied, so the entry does not lean on the caller's record.
  return {JournalFile::employee_file, static_cast<std::uint32_t>(n), 0,
          static_cast<std::uint64_t>(n) * record_size, std::string(record.begin(), record.end())};
}

}  // namespace payroll
