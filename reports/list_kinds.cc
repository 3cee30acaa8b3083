/*
 * Gives each kind of list its titles, file extension and output path, and drives the lists that
 * pay differences. Those lists run in two ways: in list mode PayrollList's own run takes over,
 * while in the other modes the employees are only computed and counted, picked one by one or taken
 * from the run's selection.
 */
#include "reports/list_kinds.h"

#include "core/base/cp737.h"
#include "core/base/names.h"

namespace payroll {

std::string list_title(int period, int year) {
  return std::string(period_name(period)) + " " + std::to_string(year);
}

// Special fees name the period without a year, and overtime uses the caller's text unchanged.
// Regular and bonus lists leave the switch for the plain title below it.
std::string kind_list_title(ListKind kind, int period, int year, std::string_view overtime_title) {
  switch (kind) {
    case ListKind::strike:
      return list_title(period, year) + std::string(" (Απεργία)"_cp);
    case ListKind::overtime:
      return std::string(overtime_title);
    case ListKind::special_fees:
      return std::string("ΝΟΜ.ΑΥΤΟΔΙΟΙΚΗΣΗΣ "_cp) + std::string(period_name(period));
    case ListKind::yearly_increase:
      return std::string("ΑΥΞΗΣΗ ΕΤΟΥΣ "_cp) + list_title(period, year);
    case ListKind::back_pay:
      return std::string("ΑΝΑΔΡΟΜΙΚΑ "_cp) + list_title(period, year);
    case ListKind::regular:
    case ListKind::bonuses:
      break;
  }
  return list_title(period, year);
}

std::string_view payroll_heading_title() { return "Μισθοδοτική Κατάσταση"_cp; }

std::string_view kind_heading_title(ListKind kind) {
  switch (kind) {
    case ListKind::strike: return "ΚΡΑΤΗΣΕΙΣ ΛΟΓΩ ΑΠΕΡΓΙΑΣ"_cp;
    case ListKind::overtime: return "ΜΙΣΘΟΔΟΤΙΚΗ ΚΑΤΑΣΤΑΣΗ ΥΠΕΡΩΡΙΩΝ "_cp;
    case ListKind::special_fees: return "ΚΑΤΑΣΤΑΣΗ ΕΠΙΔΟΜΑΤΟΣ ΕΙΔΙΚΗΣ ΑΠΑΣΧΟΛΗΣΗΣ ΥΠΑΛΛΗΛΩΝ"_cp;
    default: return payroll_heading_title();
  }
}

std::string_view kind_extension(ListKind kind) {
  switch (kind) {
    case ListKind::bonuses: return "dor";
    case ListKind::strike: return "apr";
    case ListKind::overtime: return "ype";
    case ListKind::special_fees: return "eid";
    case ListKind::yearly_increase: return "die";
    case ListKind::back_pay: return "dia";
    case ListKind::regular: break;
  }
  return "mis";
}

void apply_bonus_item(PayItemsCatalogue& catalogue) {
  catalogue.set_item(0, {"ΕΠΙΔΟΜΑ ΕΟΡΤΩΝ"_cp, "0218", "  ΔΩΡΟ "_cp});
}

// The result holds record numbers, not positions: with records 0 to 3 and record 1 deleted it is
// 0, 2, 3, ready to pass to read().
std::vector<std::size_t> employees_in_file_order(EmployeeFile& file) {
  std::vector<std::size_t> employees;
  const std::size_t count = file.record_count();
  for (std::size_t n = 0; n < count; ++n)
    if (!file.read(n).is_deleted()) employees.push_back(n);
  return employees;
}

std::string list_file_name(std::string_view service_file_name, std::string_view extension) {
  return "PRINTS\\" + std::string(service_file_name) + "." + std::string(extension);
}

void SpecialFeesList::post_to_register() {
  posting_->post_add(record_no(), kSpecialFeesSlot, results(), false);
}

// The base step comes first, so paid_ hears of a record only once that step has returned without
// an exception.
void DifferencesList::employee_step() {
  PayrollList::employee_step();
  if (paid_) paid_(record_no());
}

void DifferencesList::post_to_register() {
  sources_.posting->post_difference(record_no(), results(), pay_month_);
}

void DifferencesList::run() {
  if (list_mode()) {
    PayrollList::run();
    return;
  }
  if (options().scope == ListScope::picked) {
    // With no picker the first test already yields nullopt, and the run ends with nobody computed.
    while (const auto n = sources_.picker ? sources_.picker->next() : std::nullopt) {
      // The returned pay goes unused: what remains of this pass is what the computation does on
      // the way, such as handing pieces to its analysis callback.
      sources_.computation.compute(sources_.employees.read(*n));
      count_analysed();
    }
    return;
  }
  for (const std::size_t n : employees_of_run()) {
    sources_.computation.compute(sources_.employees.read(n));
    count_analysed();
  }
}

}  // namespace payroll
