/*
 * Opens a service's register file or payroll file read-only and decodes one record per call, in
 * the layout of the program given at construction. Only the open file and that choice are kept
 * between calls.
 */
#include "reports/register/register_utilities_files.h"

#include <vector>

#include "core/base/text.h"
#include "core/records/employee_record.h"
#include "variants/subpay/subpay_record.h"
#include "store/program_traits.h"

namespace payroll {

int register_item_count(Program program) {
  return traits(program).item_count;
}

ServiceRegister::ServiceRegister(DataFiles& files, std::string_view code, Program program)
    : file_(files.open_register_file(code, BinaryFile::Access::read_only)),
      item_count_(register_item_count(program)) {}

// The buffer is one record long as the file was opened, and item_count_ comes from the same
// program, so the bytes and the layout agree.
RegisterRecord ServiceRegister::read(std::uint64_t n) const {
  std::vector<std::uint8_t> bytes(file_.record_size());
  file_.read(n, bytes);
  return RegisterRecord(item_count_, bytes);
}

ServiceStaffNames::ServiceStaffNames(DataFiles& files, std::string_view code, Program program)
    : file_(files.open_payroll_file(code, BinaryFile::Access::read_only)), program_(program) {}

std::string ServiceStaffNames::name(std::uint64_t n) const {
  std::vector<std::uint8_t> bytes(file_.record_size());
  file_.read(n, bytes);
  // Generic, because the two record types are separate classes that share only the accessor names
  // used here.
  auto joined = [](const auto& r) {
    return trim_right(r.surname()) + " " + trim_right(r.first_name());
  };
  return program_ == Program::subpay ? joined(SubpayRecord(bytes)) : joined(EmployeeRecord(bytes));
}

}  // namespace payroll
