// Rules of the fixed-record files (employee files <code>.eap, register files <code>.mtr)
// as pure functions over byte sizes; the shell's data-file layer opens the files.
//
// A file whose size is not a whole number of records is damaged: its whole records are read
// as usual, the partial tail is left alone, and appending is refused (an append at "number
// of records" would overwrite the tail). The 16-bit numbers list_order and record_no never
// wrap to 0 (which would mark a new employee deleted): 65,535 is the last one given.
// Refusals throw RecordRefused, whose what() is the code-page-737 text for the message line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace payroll {

/// An operation the clerk asked for that the files cannot take; nothing was written.
class RecordRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file's size split into whole records and the bytes of a partial record after them.
struct RecordFileShape {
  std::uint64_t records = 0;
  std::uint64_t tail_bytes = 0;
  bool damaged() const { return tail_bytes != 0; }
  friend bool operator==(const RecordFileShape&, const RecordFileShape&) = default;
};

RecordFileShape record_file_shape(std::uint64_t file_size, std::size_t record_size);

/// The records that can be read: the whole ones.
std::uint64_t record_count(std::uint64_t file_size, std::size_t record_size);

/// Throws RecordRefused naming the file and its size when the file is damaged.
void check_appendable(std::string_view file_name, std::uint64_t file_size, std::size_t record_size);

/// record_no of a record appended after `records_before` records (its 1-based position);
/// throws RecordRefused when that would pass 65,535.
std::uint16_t next_record_no(std::uint64_t records_before);

/// list_order of a new or moved-in record: the largest stored list_order + 1 (deleted
/// records count as 0, so an empty file gives 1); throws RecordRefused when the largest is
/// already 65,535.
std::uint16_t next_list_order(std::uint16_t largest);

}  // namespace payroll
