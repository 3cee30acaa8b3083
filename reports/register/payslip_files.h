// The payslips of one register slot as PDF files in the PRINTS folder of the working folder:
// one file per employee (reports/register/payslip.h names it by tax number, year and slot;
// a name that comes twice, two records with one tax number, gets the employee's position:
// "012345678-2027-01-7.pdf") or, with `one_file`, the whole service's in one file
// ("SCH1-2027-01.pdf"), a page each. Every file is written whole under its temporary name
// and the files are put in place only when all of them are written, so a run that fails (a
// full disk, a missing folder: the file's IoError) leaves none; a run that finds nobody with
// the slot written leaves none either and says so.
#pragma once

#include <string_view>

#include "core/base/program.h"
#include "core/records/catalogue.h"
#include "core/records/services_record.h"
#include "platform/files.h"
#include "reports/lists/list_sources.h"
#include "reports/register/payslip.h"
#include "reports/register/register_posting.h"
#include "store/data_files.h"
#include "store/run_summary.h"

namespace payroll {

struct PayslipRequest {
  int slot = 1;  ///< 1..25
  int year = 0;  ///< of the register, the payroll year
  bool one_file = false;
};

/// The service's employee payroll file as the payslips read it, in either program's record.
class PayslipEmployees {
 public:
  virtual ~PayslipEmployees() = default;
  /// Record n (0-based position in the file).
  virtual PayslipEmployee read(std::size_t n) = 0;
};

/// Over the file itself: 514-byte records in permpay, 400-byte ones in subpay. A record
/// past the end is the file's IoError{100}.
class PayslipEmployeeFile final : public PayslipEmployees {
 public:
  PayslipEmployeeFile(RecordFile& file, Program program) : file_(file), program_(program) {}
  PayslipEmployee read(std::size_t n) override;

 private:
  RecordFile& file_;
  Program program_;
};

/// What a run of payslips reads: the service's two files and who is taken (every record
/// in file order, or those picked), with the office's heading and the item names of the
/// program's catalogue.
struct PayslipSources {
  PayslipEmployees& employees;
  RegisterFile& register_file;
  EmployeePicker& picked;
  std::string_view office;
  const ServicesRecord& service;
  const PayItemsCatalogue& catalogue;
  /// Whose files: permpay's 45-item register or subpay's 39-item one.
  Program program = Program::permpay;
};

/// Writes the payslips; the summary holds the employees with a payslip and every file.
RunSummary write_payslips(DataFiles& data, const PayslipSources& sources, const PayslipRequest& request);

}  // namespace payroll
