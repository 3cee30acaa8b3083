/*
 * Builds substitute records by copying personal and pay fields from permpay's generated employees
 * and adding terms from a small table. Both public functions work out the school year's start
 * once, then pass each employee to substitute_of with the current output size, which sets the
 * record's number and its row of terms. The result depends on today only through that starting
 * year.
 */
#include "store/subpay_demo_staff.h"

#include <algorithm>
#include <cstdint>

#include "store/demo_staff.h"

namespace payroll {

namespace {

constexpr std::size_t kSubstitutesPerService = 4;

// What distinguishes the k-th substitute of a service.
struct SubstituteTerms {
  int appointment_day, appointment_month;  // of the school year's first year
  std::uint16_t package;
  bool reduction;
  double hours;  // 0: the full timetable
  double postal_savings;
};

// Rows are taken by output position, so the third substitute gets package 103 and 12 hours. The
// demo loop indexes the table directly and must stop at its size.
constexpr SubstituteTerms kTerms[kSubstitutesPerService] = {
    {1, 9, 101, false, 0, 0},
    {15, 9, 101, true, 0, 0},     // taken up in mid-September, in the first ΙΚΑ year
    {1, 10, 103, false, 12, 0},   // a reduced timetable of 12 hours from October
    {1, 9, 101, false, 0, 25.00},
};

SubpayRecord substitute_of(const EmployeeRecord& e, const SubstituteTerms& terms, int start,
                           std::size_t n) {
  // The release date is not set below, so it stays as new_record derives it from the start year.
  SubpayRecord r = SubpayRecord::new_record(start);
  r.set_list_order(static_cast<std::uint16_t>(n + 1));
  r.set_record_no(static_cast<std::uint16_t>(n + 1));
  r.set_surname(e.surname());
  r.set_first_name(e.first_name());
  r.set_father_name(e.father_name().substr(0, 6));  // the form takes 6 characters
  r.set_register_no(e.register_no());
  r.set_tax_id(e.tax_id());
  r.set_tax_office(e.tax_office());
  r.set_amka(e.amka());
  r.set_iban(e.iban());
  r.set_bank_account(e.bank_account());
  r.set_id_card_no(e.id_card_no());
  r.set_address(e.address());
  r.set_phone(e.phone());
  r.set_branch(e.branch());
  r.set_pay_grade(e.pay_grade());
  r.set_family_allowance(e.family_allowance());
  r.set_special_education_allowance(e.special_education_allowance());
  r.set_income_tax(e.income_tax());
  r.set_appointment_date(Date{static_cast<std::int16_t>(terms.appointment_day),
                              static_cast<std::int16_t>(terms.appointment_month),
                              static_cast<std::int16_t>(start)});
  r.set_insurance_package(terms.package);
  r.set_contribution_reduction(terms.reduction);
  r.set_working_hours(terms.hours);
  r.set_postal_savings_loan(terms.postal_savings);
  return r;
}

}  // namespace

// 10 March 2027 falls before September and gives 2026, while 1 September 2026 already gives 2026.
int school_year_start(Date today) { return today.month >= 9 ? today.year : today.year - 1; }

std::vector<SubpayRecord> demo_substitutes(StaffKind kind, int service_index, Date today) {
  const int start = school_year_start(today);
  std::vector<SubpayRecord> out;
  for (const EmployeeRecord& e : demo_staff(kind, service_index)) {
    if (out.size() == kSubstitutesPerService) break;
    // Skipped employees do not advance out.size(), so list orders and record numbers stay
    // contiguous from 1.
    if (e.is_deleted()) continue;
    out.push_back(substitute_of(e, kTerms[out.size()], start, out.size()));
  }
  return out;
}

std::vector<SubpayRecord> benchmark_substitutes(std::size_t count, Date today) {
  const int start = school_year_start(today);
  std::vector<SubpayRecord> out;
  out.reserve(count);
  // The terms repeat every four records: the fifth has n = 4, takes row 0 and is numbered 5.
  for (const EmployeeRecord& e : benchmark_staff(count))
    out.push_back(substitute_of(e, kTerms[out.size() % kSubstitutesPerService], start, out.size()));
  return out;
}

}  // namespace payroll
