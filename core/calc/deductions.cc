#include "core/calc/deductions.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/dated_rules.h"
#include "core/records/field_codec.h"

namespace payroll {
namespace {

constexpr double kEexAddition = 40.00;

// The instalment of loan slot 1..8 alone, read at its offset (slot k at 178 + 23 (k − 1),
// the amount first) without decoding the slot's date and lender's code.
double loan_amount(const EmployeeRecord& r, int slot) {
  return read_real(r.bytes(), 178 + 23 * static_cast<std::size_t>(slot - 1));
}

void clear_items(Items& items, int first, int last) {
  for (int item = first; item <= last; ++item) items[item] = 0;
}

// The EEX marker must be the whole text: "1" or the Greek capital "Κ".
bool eex_marked(const EmployeeRecord& r) {
  const std::string marker = r.special_cases();
  return marker == "1" || marker == "Κ"_cp;
}

}  // namespace

void solidarity_levy(const CalcContext& ctx, PayResult& pay) {
  pay.items[36] =
      holds_from(on(1, 1, 2011), ctx.reference) ? round_cents(pay.items[11] * 2 / 100) : 0;
}

void clear_deductions(PayResult& pay) { clear_items(pay.items, 16, 40); }

void employer_supplement(const EmployeeRecord& r, PayResult& pay) {
  double sum = 0;
  for (double share : pay.employer) sum += share;
  pay.items[13] = r.unpaid_leave() ? 0 : round_cents(sum);
}

void gross(PayResult& pay) {
  pay.items[14] = round_cents(pay.items[11] + pay.items[12] + pay.items[13]);
}

double strike_base(const Items& it) {
  return it[16] + it[17] + it[19] + it[22] + it[23] + it[36] + it[25] + it[26] + it[27] + it[28] +
         it[24];
}

std::string employee_name(std::string_view surname, std::string_view first_name) {
  return trim_right(surname) + " " + trim_right(first_name);
}

std::string employee_name(const EmployeeRecord& r) {
  return employee_name(r.surname(), r.first_name());
}

void strike_deduction(const EmployeeRecord& r, const CalcContext& ctx, Prompts& prompts,
                      PayResult& pay) {
  pay.items[40] = 0;
  if (!ctx.run.strikes || r.unpaid_leave() || pay.days_worked <= 0) return;
  const double s = prompts.strike_days(strike_days_prompt(employee_name(r)), 0);
  // The daily amount is on the days actually worked, not on the period days.
  const double daily =
      round_cents((pay.items[14] - strike_base(pay.items)) * 1.2 / pay.days_worked);
  pay.items[40] = round_cents(daily * s);
}

double overtime_tax_base(const Items& it) {
  return strike_base(it) + it[18] + it[20] + it[21] + it[39] + it[40];
}

void copy_record_amounts(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  if (pay.items[11] <= 0) return;
  pay.items[18] = round_cents(r.mtpy_new_entrant());
  pay.items[20] = round_cents(r.teady_new_entrant());
  // A loan is withheld while its amount is not zero (its end date does not stop it).
  for (int slot = 1; slot <= kLoanSlotCount; ++slot) {
    const double amount = loan_amount(r, slot);
    pay.items[kLoanPayItem[slot - 1]] = amount == 0 ? 0 : round_cents(amount);
  }
  if (eex_marked(r)) {
    if (ctx.startup.eex1) pay.items[30] = round_cents(pay.items[30] + kEexAddition);
    if (ctx.startup.eex2) pay.items[31] = round_cents(pay.items[31] + kEexAddition);
  }
}

void unpaid_leave_rules(const EmployeeRecord& r, PayResult& pay) {
  Items& it = pay.items;
  if (r.unpaid_leave()) {
    clear_items(it, 15, 40);
    it[13] = 0;
    it[14] = round_cents(it[11] + it[12]);
    it[39] = it[14];
    pay.employer.fill(0);
    pay.tsay_extra_employer = 0;  // no employer share at all for a month not paid
  }
  if (r.special_cases().find("α"_cp) != std::string::npos) {
    clear_items(it, 15, 40);
    it[19] = it[13];
    it[14] = round_cents(it[11] + it[12] + it[13]);
    it[39] = round_cents(it[14] - it[13]);
  }
}

}  // namespace payroll
