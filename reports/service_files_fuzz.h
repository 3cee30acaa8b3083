// Fuzz body of a service's two files read whole: the employee payroll file <code>.eap and the
// register MHTR\<code>.mtr, of either program, with any number of records, a torn last record
// in either, and a register shorter or longer than the employee file. The first five bytes
// give the shape (the program; the employee records and the bytes of a torn one after them;
// the same for the register) and the rest the bytes the files are filled with, over and over.
//
// Properties: the whole records read back as written, through the staff file and through the
// readers of the lists and statements, in file order and backwards, and one past the last is
// "read past the end" (IoError{100}); register record n reads exactly when the register has
// it; either program's register printouts over every employee end printed, or with IoError{100} when
// the register is shorter than the employee file (a negative amount is summed like any
// other); an append is refused (RecordRefused) exactly when either file is torn, and then
// writes nothing, and otherwise adds one record to each file.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/failure.h"
#include "core/base/fuzz_support.h"
#include "core/records/catalogue.h"
#include "core/records/record_file.h"
#include "platform/files.h"
#include "platform/testing_temp_folder.h"
#include "reports/certificates/certificate_year.h"
#include "reports/lists/list_files.h"
#include "reports/register/annual_report_register.h"
#include "reports/register/substitute_employees.h"
#include "reports/statements/statement_sources.h"
#include "store/staff_file.h"
#include "variants/subpay/subpay_catalogue.h"

namespace payroll {

namespace service_files_fuzzing {

struct Shape {
  bool subpay = false;
  std::size_t employees = 0, employee_tail = 0, registers = 0, register_tail = 0;
};

// The folder of the service's files, made once per process and removed at its end.
struct Folder {
  Folder() { folder.make_folders("mhtr"); }
  std::string eap() const { return folder / "SCH1.eap"; }
  std::string mtr() const { return folder / "mhtr/SCH1.mtr"; }
  testing::TempFolder folder;
};

inline std::string filled(std::string_view content, std::size_t size, std::size_t start) {
  std::string bytes(size, '\0');
  if (!content.empty())
    for (std::size_t i = 0; i < size; ++i) bytes[i] = content[(start + i) % content.size()];
  return bytes;
}

inline void write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::uint64_t file_size(const std::string& path) {
  return BinaryFile::open(path, BinaryFile::Access::read_only).size();
}

inline bool same_bytes(std::span<const std::uint8_t> record, std::string_view file, std::size_t n) {
  return file.substr(n * record.size(), record.size()) ==
         std::string_view(reinterpret_cast<const char*>(record.data()), record.size());
}

template <class F>
bool past_the_end(F&& read) {
  try {
    read();
  } catch (const IoError& e) {
    return e.code == 100;
  }
  return false;
}

class Discard final : public ReportOutput {
 public:
  void write(std::string_view) override {}
};

inline void print_register(EmployeeFile& employees, RegisterFile& register_file,
                           const Shape& shape) {
  static const PayItemsCatalogue permpay = permpay_catalogue({}), subpay = subpay_catalogue(false);
  static const ServicesRecord service;
  static const PrinterSequences sequences;
  Discard out;
  RegisterPrintoutContext ctx{out, service, sequences, shape.subpay ? subpay : permpay, 2010, 2011};
  ctx.program = shape.subpay ? Program::subpay : Program::permpay;
  const RegisterSources sources{employees, register_file};
  for (int printout = 0; printout < 2; ++printout) {
    AllRecords all(employees.record_count());
    try {
      if (printout == 0)
        year_certificates(ctx, sources, all);
      else
        register_printout(ctx, sources, all, true);
    } catch (const IoError& e) {
      fuzz_require(e.code == 100 && shape.registers < shape.employees,
                   "a printout reads past the register only when it is shorter");
    }
  }
}

template <class Record>
void check_files(const Folder& at, const Shape& shape, std::string_view eap, std::string_view mtr) {
  constexpr bool permpay = std::is_same_v<Record, EmployeeRecord>;
  constexpr int items = kRegisterItemsOf<Record>;
  constexpr std::size_t register_size = RegisterRecord::record_size(items);
  BasicStaffFile<Record> staff = [&] {
    if constexpr (permpay)
      return open_host_staff_file(at.folder.path(), "SCH1");
    else
      return open_host_subpay_staff_file(at.folder.path(), "SCH1");
  }();
  fuzz_require(staff.count() == shape.employees, "every whole employee record counts");
  for (std::size_t n = 0; n < shape.employees; ++n)
    fuzz_require(same_bytes(staff.read(n).bytes(), eap, n), "an employee record reads as written");
  fuzz_require(past_the_end([&] { staff.read(shape.employees); }), "no record after the last");

  // The readers of the payroll lists (ahead in blocks) and of the statements.
  RecordFile employee_records(BinaryFile::open(at.eap(), BinaryFile::Access::read_only),
                              Record::kSize);
  std::conditional_t<permpay, RecordEmployeeFile, FileRecords<Record>> employees = [&] {
    if constexpr (permpay)
      return RecordEmployeeFile(employee_records);
    else
      return FileRecords<Record>(
          RecordFile(BinaryFile::open(at.eap(), BinaryFile::Access::read_only), Record::kSize));
  }();
  fuzz_require(employees.record_count() == shape.employees, "the readers count the whole records");
  for (std::size_t n = 0; n < shape.employees; ++n)
    fuzz_require(same_bytes(employees.read(n).bytes(), eap, n),
                 "a record reads as written in file order");
  for (std::size_t n = shape.employees; n-- > 0;)
    fuzz_require(same_bytes(employees.read(n).bytes(), eap, n),
                 "a record reads as written backwards");
  fuzz_require(past_the_end([&] { employees.read(shape.employees); }),
               "the readers stop at the last");

  RecordFile register_records(BinaryFile::open(at.mtr(), BinaryFile::Access::read_only),
                              register_size);
  RecordRegisterFile register_file(register_records, items);
  for (std::size_t n = 0; n <= std::max(shape.employees, shape.registers); ++n) {
    const bool there = n < shape.registers;
    fuzz_require(there != past_the_end([&] { register_file.check_record(n); }) &&
                     there != past_the_end([&] { register_file.read(n); }),
                 "a register record reads exactly when the register has it");
    if (there)
      fuzz_require(same_bytes(register_file.read(n).bytes(), mtr, n),
                   "a register record reads as written");
  }
  if constexpr (permpay) {
    print_register(employees, register_file, shape);
  } else {
    SubstituteEmployees identities(employee_records);
    print_register(identities, register_file, shape);
  }

  const bool torn = shape.employee_tail != 0 || shape.register_tail != 0;
  try {
    staff.append(Record());
    fuzz_require(!torn, "a torn file refuses an append");
    fuzz_require(staff.count() == shape.employees + 1 &&
                     file_size(at.mtr()) == (shape.registers + 1) * register_size,
                 "an append adds one record to each file");
  } catch (const RecordRefused&) {
    fuzz_require(torn, "only a torn file refuses an append");
    fuzz_require(file_size(at.eap()) == eap.size() && file_size(at.mtr()) == mtr.size(),
                 "a refused append writes nothing");
  }
}

}  // namespace service_files_fuzzing

inline void fuzz_service_files(FuzzInput data) {
  using namespace service_files_fuzzing;
  static const Folder folder;
  std::string_view content = fuzz_text(data);
  auto next = [&content]() -> std::size_t {
    if (content.empty()) return 0;
    const auto byte = static_cast<unsigned char>(content.front());
    content.remove_prefix(1);
    return byte;
  };
  Shape shape;
  shape.subpay = next() & 1;
  shape.employees = next() % 8;
  shape.employee_tail = next();
  shape.registers = next() % 8;
  shape.register_tail = next();
  const std::size_t employee_size = shape.subpay ? SubpayRecord::kSize : EmployeeRecord::kSize;
  const std::size_t register_size =
      RegisterRecord::record_size(shape.subpay ? kSubpayItemCount : kPermpayItemCount);
  const std::string eap = filled(content, shape.employees * employee_size + shape.employee_tail, 0);
  const std::string mtr =
      filled(content, shape.registers * register_size + shape.register_tail, eap.size());
  write(folder.eap(), eap);
  write(folder.mtr(), mtr);
  if (shape.subpay)
    check_files<SubpayRecord>(folder, shape, eap, mtr);
  else
    check_files<EmployeeRecord>(folder, shape, eap, mtr);
}

}  // namespace payroll
