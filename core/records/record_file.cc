/*
 * Turns file sizes and stored counters into the numbers a new record gets, refusing a damaged file
 * or a used-up 16-bit range.
 */
#include "core/records/record_file.h"

#include <limits>
#include <string>

#include "core/base/cp737.h"

namespace payroll {

namespace {

// Kept as 64 bits so that a count above 65535 is compared whole, not truncated.
constexpr std::uint64_t kLastNumber = std::numeric_limits<std::uint16_t>::max();

}  // namespace

RecordFileShape record_file_shape(std::uint64_t file_size, std::size_t record_size) {
  // record_size must not be 0, since it divides. With 100-byte records a file of 250 bytes gives 2
  // records and a tail of 50.
  return RecordFileShape{file_size / record_size, file_size % record_size};
}

std::uint64_t record_count(std::uint64_t file_size, std::size_t record_size) {
  return record_file_shape(file_size, record_size).records;
}

void check_appendable(std::string_view file_name, std::uint64_t file_size, std::size_t record_size) {
  if (!record_file_shape(file_size, record_size).damaged()) return;
  throw RecordRefused(std::string("Κατεστραμμένο αρχείο "_cp) + std::string(file_name) + " (" +
                      std::to_string(file_size) + std::string(" bytes): δεν γίνεται προσθήκη"_cp));
}

std::uint16_t next_record_no(std::uint64_t records_before) {
  // Checked before the cast: 65534 records give number 65535, while 65535 would wrap to 0.
  if (records_before >= kLastNumber)
    throw RecordRefused(std::string("Το αρχείο έχει ήδη 65535 εγγραφές: δεν γίνεται άλλη εγγραφή"_cp));
  return static_cast<std::uint16_t>(records_before + 1);
}

std::uint16_t next_list_order(std::uint16_t largest) {
  if (largest >= kLastNumber)
    throw RecordRefused(std::string("Η σειρά κατάστασης έφτασε το 65535: δεν γίνεται άλλη εγγραφή"_cp));
  return static_cast<std::uint16_t>(largest + 1);
}

}  // namespace payroll
