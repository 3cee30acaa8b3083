// The files the register checks read, for both programs: a service's register file record
// by record, and the names of its employees from the employee payroll file. Opening or
// reading a file that is missing or too short throws IoError, which ends the program like
// every other register reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/program.h"
#include "core/records/register_record.h"
#include "platform/files.h"
#include "store/data_files.h"

namespace payroll {

/// 45 items in permpay, 39 in subpay.
int register_item_count(Program program);

class ServiceRegister {
 public:
  ServiceRegister(DataFiles& files, std::string_view code, Program program);
  std::uint64_t count() const { return file_.count(); }
  RegisterRecord read(std::uint64_t n) const;

 private:
  RecordFile file_;
  int item_count_;
};

/// The employee payroll file of a service and the names in it.
class ServiceStaffNames {
 public:
  ServiceStaffNames(DataFiles& files, std::string_view code, Program program);
  std::uint64_t count() const { return file_.count(); }
  /// Surname and first name of record n, each without trailing blanks, one blank between.
  std::string name(std::uint64_t n) const;

 private:
  RecordFile file_;
  Program program_;
};

}  // namespace payroll
