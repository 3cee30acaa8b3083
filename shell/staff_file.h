// The employee payroll file of one service together with its register file, as record
// maintenance, selection and the export use them: record n (0-based) of <code>.eap belongs
// to record n of MHTR\<code>.mtr. Appending an employee appends an empty register record
// too, so the two files keep the same numbering.
//
// Failures: a file that cannot be opened, read or written throws IoError{dos code} naming
// the file; appending to a damaged file (size not a whole number of records) throws
// RecordRefused before anything is written. Records of a damaged file's tail are not read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/records/employee_record.h"

namespace payroll {

class StaffFile {
 public:
  virtual ~StaffFile() = default;
  /// Whole employee records in the file.
  virtual std::uint64_t count() = 0;
  /// Record n, 0 <= n < count().
  virtual EmployeeRecord read(std::uint64_t n) = 0;
  virtual void write(std::uint64_t n, const EmployeeRecord& record) = 0;
  /// Writes the record at position count() and one empty register record at the end of
  /// the register file.
  virtual void append(const EmployeeRecord& record) = 0;
};

/// The two files of service `service_code` in the working folder `folder` on the host:
/// <folder>/<code>.eap and <folder>/mhtr/<code>.mtr (names matched without regard to case
/// when no exact match exists). Both must exist; they stay open while the object lives.
class HostStaffFile : public StaffFile {
 public:
  HostStaffFile(const std::filesystem::path& folder, std::string_view service_code);

  std::uint64_t count() override;
  EmployeeRecord read(std::uint64_t n) override;
  void write(std::uint64_t n, const EmployeeRecord& record) override;
  void append(const EmployeeRecord& record) override;

  const std::filesystem::path& employee_path() const { return eap_path_; }
  const std::filesystem::path& register_path() const { return mtr_path_; }

 private:
  std::filesystem::path eap_path_;
  std::filesystem::path mtr_path_;
  std::fstream eap_;
  std::fstream mtr_;
};

/// `name` inside `folder`: the exact entry when it exists, otherwise the first entry whose
/// name equals it without regard to Latin case, otherwise folder / name as given.
std::filesystem::path find_in_folder(const std::filesystem::path& folder, std::string_view name);

/// The bytes of an employee file holding `records`, and of its register file with as many
/// empty register records (permpay layout); used to write demo and benchmark offices.
std::string employee_file_bytes(std::span<const EmployeeRecord> records);
std::string register_file_bytes(std::size_t count);

}  // namespace payroll
