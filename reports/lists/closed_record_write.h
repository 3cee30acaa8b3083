// What a paid employee's computation leaves in the employee file (back pay's entitled data):
// the program's own record, written whole at its place in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "store/posting_journal.h"

namespace payroll {

/// The employee-file write that puts `record`, the bytes of the program's own record, at
/// position n of a file of `record_size`-byte records. A record of any other size is not
/// this file's (permpay's 514 bytes are no substitute's 400): std::logic_error, rather than
/// a record cut or padded into the file.
JournalEntry closed_record_write(std::size_t n, std::span<const std::uint8_t> record,
                                 std::size_t record_size);

}  // namespace payroll
