// The printouts of the register printouts menu, as one entry that the menu and the batch
// command `--printout` both call, so that the two write the same bytes: which printouts a
// program has, their files' extensions in PRINTS, and the printing of one of them over the
// employees a picker gives. Item 1 (the payroll lists from the register, the list engine's),
// the Αγροτική file (a bank payment file with its control listing) and the payslips (PDF
// files) are printed by their own runs. File errors are the files' IoError.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/program.h"
#include "platform/files.h"
#include "reports/register/register_printouts.h"

namespace payroll {

/// The printouts in the order of permpay's menu.
enum class RegisterPrintout {
  payroll_lists = 1,
  register_printout,
  year_certificate,
  slot_certificate,
  termination_request,
  teady_statement,
  mtpy_loan_statement,
  tsmede_statement,
  agrotiki_file,
  statistics,
  certificates_summary,
  payslips,
};

/// The printouts of the program's menu, in its order: permpay's twelve; subpay's seven (no
/// termination request, no fund statements, no summary of certificates).
std::vector<RegisterPrintout> register_printouts_of(Program program);

/// The extension of the printout's file in PRINTS ("mht", "beb", ...); empty for the payroll
/// lists and the payslips, which write their own files.
std::string_view printout_extension(RegisterPrintout printout);

/// The employee payroll file as the printouts read it, in either program's record (a
/// substitute through the identity of substitute_employees.h).
std::unique_ptr<EmployeeFile> printout_employees(Program program, RecordFile& records);

/// The one-slot printouts (the slot certificate and the termination request) take a slot
/// for each employee.
bool works_on_slots(RegisterPrintout printout);

/// What a printout takes besides its context and files.
struct PrintoutChoices {
  bool wide_paper = false;  ///< the register printout's paper
  /// The fund statements of picked employees print their rows alone.
  bool picked = false;
  std::string ministry_abbreviation;  ///< of the termination request
  /// The slot of the next employee of a one-slot printout; nothing leaves him out.
  std::function<std::optional<int>()> slot;
};

/// Prints `printout` (neither item 1 nor the Αγροτική file) of the employees `employees`
/// gives.
void print_register_printout(RegisterPrintout printout, const RegisterPrintoutContext& ctx,
                             const RegisterSources& sources, EmployeePicker& employees,
                             const PrintoutChoices& choices);

}  // namespace payroll
