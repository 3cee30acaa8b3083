// The payslip of one employee for one register slot, one page of the narrow paper: the
// office and the service, the employee (name, register number, tax number, branch, pay
// grade), every earning (the employer's share 0292 among them, as the gross holds it) and
// every deduction that is not zero with its catalogue name, the gross, the total of the
// deductions, the net and its two instalments, and the bank account. The overtime slots
// (16 to 19) show their hours and hourly rate above the earnings, which begin with the
// overtime amount. The document is text with the model's control sequences, for the PDF
// renderer (pdf/printout_pdf.h) or any printer. Nothing fails.
#pragma once

#include <string>
#include <string_view>

#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/employee_record.h"
#include "core/records/register_record.h"
#include "core/records/services_record.h"
#include "platform/printer_models.h"

namespace payroll {

struct PayslipContext {
  ReportOutput& out;
  std::string_view office;  ///< the installation's ministry heading
  const ServicesRecord& service;
  const PrinterSequences& sequences;
  /// The catalogue of the staff kind, for the item names.
  const PayItemsCatalogue& catalogue;
  int year = 0;  ///< of the register
};

/// An employee has a payslip for the slot when he is not deleted and the slot is written.
bool has_payslip(const EmployeeRecord& employee, const RegisterRecord& record, int slot);

/// The payslip, ended by a page end.
void payslip(const PayslipContext& ctx, const EmployeeRecord& employee, const RegisterRecord& record,
             int slot);

/// The name of an employee's own payslip file: the tax number (trimmed), the year and the
/// slot in two digits, "012345678-2027-01.pdf"; without a tax number the register number
/// stands in its place ("ΑΜ565308-2027-01.pdf"). Any character of the key that is not a
/// letter or a digit becomes "_", so that the name stays one file of the folder.
std::string payslip_file_name(const EmployeeRecord& employee, int slot, int year);

/// The name of the one file of a service's payslips: "SCH1-2027-01.pdf".
std::string service_payslips_file_name(std::string_view service_code, int slot, int year);

}  // namespace payroll
