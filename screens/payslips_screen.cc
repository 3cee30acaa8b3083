/*
 * Runs the payslips from dialog to summary. The options are asked first, then the service, and
 * only then are the register and the optional picker opened, so Esc at either question ends the
 * run before any payslip is written. The staff and register files are wrapped as record sources
 * and handed, with the catalogue and the choice of employees, to write_payslips, whose summary is
 * shown last.
 */
#include "screens/payslips_screen.h"

#include <optional>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/text.h"
#include "reports/lists/list_files.h"
#include "reports/register/payslip_files.h"
#include "reports/register/register_printouts.h"
#include "reports/register/register_utilities_files.h"
#include "screens/run_summary_screen.h"
#include "screens/picked_employees.h"
#include "shell/choose_service.h"
#include "shell/session_catalogue.h"
#include "ui/option_dialog.h"

namespace payroll {

namespace {

struct PayslipChoices {
  int slot = 1;
  bool all = true;
  bool one_file = false;
};

bool ask_payslip_options(Screen& screen, Program program, PayslipChoices& c) {
  std::vector<OptionChoice> slots;
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    slots.push_back({slot, std::string(period_name(slot, program))});
  std::vector<OptionRow> rows;
  rows.push_back(choice_row(std::string(" Μήνας      : "_cp), std::move(slots)));
  // Only the month row is preset from c; the other two choices are written from the dialog but
  // never passed into it.
  rows.back().select(c.slot);
  rows.push_back(choice_row(std::string(" Κατάσταση  : "_cp),
                            {{1, std::string("Ολων"_cp)}, {0, std::string("Ορισμένων"_cp)}}));
  rows.push_back(choice_row(std::string(" Ενα αρχείο : "_cp),
                            {{0, std::string(yes_no_text(false))}, {1, std::string(yes_no_text(true))}}));
  OptionDialog dialog({11, 9, 30, 4, 30, false}, std::move(rows), continue_row_text());
  // On Esc c is left as it came in.
  if (!dialog.run(screen)) return false;
  // Rows are read back by position, so the indexes 0, 1 and 2 must follow the order of the
  // push_back calls above.
  c.slot = dialog.row(0).code();
  c.all = dialog.row(1).code() == 1;
  c.one_file = dialog.row(2).code() == 1;
  return true;
}

}  // namespace

void payslips_from_register(Session& s) {
  PayslipChoices choices;
  // March (3) offers slot 2; January has no month before it in the year and wraps to 12.
  choices.slot = s.run.pay_month > 1 ? s.run.pay_month - 1 : 12;
  if (!ask_payslip_options(s.screen, s.run.program, choices)) return;
  std::optional<RecordFile> employee_records = choose_and_open(s, BinaryFile::Access::read_only);
  if (!employee_records) return;
  RecordFile register_records = s.data().open_register_file(s.run.service_code, BinaryFile::Access::read_only);
  const ServicesRecord& service = s.services.at(s.run.current_service);
  const PayItemsCatalogue catalogue = session_catalogue(s);
  PayslipEmployeeFile employees(*employee_records, s.run.program);
  RecordRegisterFile register_file(register_records, register_item_count(s.run.program));
  // The selection screen takes the year in two digits, 2010 as 10, while write_payslips below gets
  // it in full.
  const StaffScreenContext selection{service.title(), s.run.staff_kind, &catalogue, s.run.pay_year % 100};
  AllRecords all(static_cast<std::size_t>(employee_records->count()));
  // Declared out here because write_payslips uses the picker by reference; it is filled only for
  // "Ορισμένων", otherwise every record is taken through AllRecords.
  std::optional<PickedEmployees> picked;
  if (!choices.all) picked.emplace(s, selection);
  const RunSummary summary =
      write_payslips(s.data(),
                     {employees, register_file, picked ? picked->picker() : static_cast<EmployeePicker&>(all),
                      s.installation.ministry_heading, service, catalogue, s.run.program},
                     {choices.slot, s.run.pay_year, choices.one_file});
  show_run_summary(s.screen, summary);
}

}  // namespace payroll
