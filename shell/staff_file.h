// The employee payroll file of one service together with its register file, as record
// maintenance, selection and the export use them: record n (0-based) of <code>.eap belongs
// to record n of MHTR\<code>.mtr. One class serves both programs' records: permpay's
// 514-byte EmployeeRecord (StaffFile) and subpay's 400-byte SubpayRecord (SubpayStaffFile). Appending an employee appends an empty register record
// too, so the two files keep the same numbering. The files stay open while the object lives.
//
// Failures: a file that cannot be opened, read or written throws IoError{dos code} naming
// the file; appending when either file is damaged (its size not a whole number of records)
// throws RecordRefused naming the file and its size, before anything is written, since an
// append would overwrite the partial tail. The whole records before such a tail read as usual.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/records/employee_record.h"
#include "core/records/results.h"
#include "platform/files.h"
#include "shell/data_files.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// The pay items of the register slots that go with a program's employee record.
template <class Record>
inline constexpr int kRegisterItemsOf = kPermpayItemCount;
template <>
inline constexpr int kRegisterItemsOf<SubpayRecord> = kSubpayItemCount;

template <class Record>
class BasicStaffFile {
 public:
  using RecordType = Record;

  /// Files of the record's layout (permpay: 514 and 6775 bytes, subpay: 400 and 5875);
  /// other record sizes throw std::invalid_argument.
  BasicStaffFile(RecordFile employees, RecordFile register_file);

  /// Whole employee records in the file.
  std::uint64_t count() const { return employees_.count(); }
  /// Record n, 0 <= n < count(); IoError{100} past the last.
  Record read(std::uint64_t n) const;
  void write(std::uint64_t n, const Record& record);
  /// Writes the record at position count() and one empty register record at the end of
  /// the register file.
  void append(const Record& record);

 private:
  RecordFile employees_;
  RecordFile register_;
};

extern template class BasicStaffFile<EmployeeRecord>;
extern template class BasicStaffFile<SubpayRecord>;
using StaffFile = BasicStaffFile<EmployeeRecord>;
using SubpayStaffFile = BasicStaffFile<SubpayRecord>;

/// The files of service `code` in the current working folder of the data-file layer;
/// read-only for an operation that only reads them (writing then fails with IoError).
StaffFile open_staff_file(DataFiles& files, std::string_view code,
                          BinaryFile::Access access = BinaryFile::Access::read_write);
SubpayStaffFile open_subpay_staff_file(DataFiles& files, std::string_view code,
                                       BinaryFile::Access access = BinaryFile::Access::read_write);

/// The files of service `code` in the host folder `folder` (batch commands):
/// <folder>/<code>.eap and <folder>/mhtr/<code>.mtr, names matched without regard to Latin
/// case when no exact match exists.
StaffFile open_host_staff_file(const std::filesystem::path& folder, std::string_view code);
SubpayStaffFile open_host_subpay_staff_file(const std::filesystem::path& folder,
                                            std::string_view code);

/// The bytes of an employee file holding `records`, and of its register file with as many
/// empty register records (permpay layout); used to write demo and benchmark offices.
std::string employee_file_bytes(std::span<const EmployeeRecord> records);
std::string register_file_bytes(std::size_t count);

}  // namespace payroll
