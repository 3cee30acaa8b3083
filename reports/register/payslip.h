// The payslip of one employee for one register slot, one page of the narrow paper: the
// office and the service, the employee (name, register number, tax number, branch, pay
// grade), every earning (the employer's shares among them, as the gross holds them) and
// every deduction that is not zero with its catalogue name, the gross, the total of the
// deductions, the net and its two instalments, and the bank account. The overtime slots
// show their hours and hourly rate above the earnings, which begin with the overtime amount.
// The items follow the program's catalogue: subpay's ΙΚΑ shares (employer's, insured's and
// their total) come off its net into the amount paid "ΣΤΟ ΔΙΚΑΙΟΥΧΟ", which its two
// instalments split, and a slot of its replace postings (a month, a bonus, the leave
// compensation) tells the days of service its mark holds. The document is text with the
// model's control sequences, for the PDF renderer (pdf/printout_pdf.h) or any printer.
// Nothing fails.
#pragma once

#include <string>
#include <string_view>

#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/catalogue.h"
#include "core/records/employee_record.h"
#include "core/records/register_record.h"
#include "core/records/services_record.h"
#include "platform/printer_models.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

struct PayslipContext {
  ReportOutput& out;
  std::string_view office;  ///< the installation's ministry heading
  const ServicesRecord& service;
  const PrinterSequences& sequences;
  /// The catalogue of the staff kind, for the item names.
  const PayItemsCatalogue& catalogue;
  int year = 0;  ///< of the register
  /// Whose register slot: permpay's 45 items or subpay's 39.
  Program program = Program::permpay;
};

/// What a payslip shows of an employee record of either program, texts as the record
/// holds them (subpay's register number has nine characters, permpay's six).
struct PayslipEmployee {
  bool deleted = false;
  std::string name;  ///< surname and first name, as the lists print them
  std::string register_no;
  std::string tax_id;
  std::string branch;
  int pay_grade = 0;
  std::string bank_account;
  std::string iban;  ///< without the country code
};

PayslipEmployee payslip_employee(const EmployeeRecord& record);
PayslipEmployee payslip_employee(const SubpayRecord& record);

/// An employee has a payslip for the slot when he is not deleted and the slot is written.
bool has_payslip(const PayslipEmployee& employee, const RegisterRecord& record, int slot);

/// The payslip, ended by a page end.
void payslip(const PayslipContext& ctx, const PayslipEmployee& employee, const RegisterRecord& record,
             int slot);

/// The name of an employee's own payslip file: the tax number (trimmed), the year and the
/// slot in two digits, "012345678-2027-01.pdf"; without a tax number the register number
/// stands in its place ("ΑΜ565308-2027-01.pdf"). Any character of the key that is not a
/// letter or a digit becomes "_", so that the name stays one file of the folder.
std::string payslip_file_name(const PayslipEmployee& employee, int slot, int year);

/// The name of the one file of a service's payslips: "SCH1-2027-01.pdf".
std::string service_payslips_file_name(std::string_view service_code, int slot, int year);

}  // namespace payroll
