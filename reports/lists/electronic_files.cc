/*
 * Feeds the payment XML and, where an output for it was given, the bank list from the hooks of a
 * running payroll list. The start hook writes the header, the employee hooks write one employee
 * and add to the running sums, and the end hook writes totals from those sums, so the hooks rely
 * on that order. An overtime header in the setup switches header, employees and totals together.
 */
#include "reports/lists/electronic_files.h"

#include "reports/lists/list_kinds.h"
#include "reports/lists/list_page.h"

namespace payroll {

ElectronicFiles::ElectronicFiles(const ElectronicFilesSetup& setup,
                                 const PayItemsCatalogue& catalogue, ReportOutput& xml,
                                 ReportOutput* bank_list)
    : setup_(setup),
      xml_(xml, catalogue, setup.addresses, setup.kind),
      overtime_sums_(catalogue.item_count()) {
  if (bank_list) bank_list_.emplace(*bank_list, setup.service_name, setup.list_title);
}

void ElectronicFiles::list_start(bool) {
  if (setup_.overtime) xml_.overtime_header(*setup_.overtime);
  else xml_.monthly_header(setup_.period, setup_.year, setup_.organisation_id, setup_.month);
}

void ElectronicFiles::bank_list_line(const EmployeeRecord& record, const ResultsVector& amounts) {
  if (!bank_list_) return;
  read_list_name(record, name_);
  bank_list_->add(name_, record.bank_account_view(), bank_list_amount(amounts, setup_.kind.program));
}

void ElectronicFiles::xml_employee(const PspPerson& person, const ComputedPay& pay,
                                   std::string_view income_type) {
  const PspEmployerAmounts employer = psp_employer_amounts(pay.employer);
  // Added before the branches, because the differences and overtime paths return early and a
  // differences employee must still count in the monthly totals.
  employer_sums_ += employer;
  if (setup_.overtime) {
    for (int i = 0; i < overtime_sums_.item_count(); ++i) overtime_sums_[i] += pay.items[i];
    xml_.overtime_employee_identification(person);
    xml_.overtime_income(person, pay.items, employer);
    xml_.overtime_net_amounts(pay.items);
    return;
  }
  // The pieces were gathered while this employee was computed, so only the closing is left and
  // `person` goes unused.
  if (differences_) {
    differences_->close(pay.items);
    return;
  }
  xml_.employee_identification(person);
  // The leave compensation is income of its own kind, "04".
  if (setup_.period == kLeaveCompensationPeriod) income_type = "04";
  // The writer gets the type with its quotes, so 04 is passed as "04".
  quoted_income_type_.assign(1, '"').append(income_type) += '"';
  xml_.income(person, pay.items, employer, quoted_income_type_);
  xml_.net_amounts(pay.items);
}

void ElectronicFiles::list_totals(const ResultsVector&, bool) {
  if (bank_list_) bank_list_->finish();
}

void ElectronicFiles::list_end(const ResultsVector& totals) {
  if (setup_.overtime) xml_.overtime_totals(overtime_sums_);
  else xml_.monthly_totals(totals, employer_sums_);
}

}  // namespace payroll
