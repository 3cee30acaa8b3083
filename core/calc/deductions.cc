/*
 * Works on one month's PayResult in place, each step reading items that earlier steps wrote, so
 * the order of calls matters. The employer supplement goes before the gross; the gross, the
 * contributions and the solidarity levy go before the strike deduction; the strike deduction and
 * the record amounts go before the overtime tax base. The unpaid-leave rules overwrite the whole
 * range of deductions, so a step run after them would put amounts back.
 */
#include "core/calc/deductions.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/dated_rules.h"
#include "core/calc/net.h"
#include "core/records/field_codec.h"

namespace payroll {
namespace {

constexpr double kEexAddition = 40.00;

// The instalment of loan slot 1..8 alone, read at its offset (slot k at 178 + 23 (k − 1),
// the amount first) without decoding the slot's date and lender's code.
double loan_amount(const EmployeeRecord& r, int slot) {
  // The slot has to be 1 or more: slot - 1 is cast to an unsigned type, so slot 0 would wrap to a
  // huge offset. Slot 8 is read at 178 + 23 x 7 = 339.
  return read_real(r.bytes(), 178 + 23 * static_cast<std::size_t>(slot - 1));
}

void clear_items(Items& items, int first, int last) {
  for (int item = first; item <= last; ++item) items[item] = 0;
}

// The EEX marker must be the whole text: "1" or the Greek capital "Κ".
bool eex_marked(const EmployeeRecord& r) {
  const std::string_view marker = r.special_cases_view();
  return marker == "1" || marker == "Κ"_cp;
}

}  // namespace

void solidarity_levy(const CalcContext& ctx, PayResult& pay) {
  pay.items[item::solidarity] = holds_from(on(1, 1, 2011), ctx.reference)
                                    ? round_cents(pay.items[item::partial_total] * 2 / 100)
                                    : 0;
}

void clear_deductions(PayResult& pay) {
  clear_items(pay.items, item::health_care, item::last_deduction);
}

void employer_supplement(const EmployeeRecord& r, PayResult& pay) {
  double sum = 0;
  for (double share : pay.employer) sum += share;
  // Only the item becomes 0 on unpaid leave; the shares themselves stay in pay.employer until
  // unpaid_leave_rules clears them.
  pay.items[item::employer_supplement] = r.unpaid_leave() ? 0 : round_cents(sum);
}

void gross(PayResult& pay) { gross_total(pay.items); }

double strike_base(const Items& it) {
  return it[item::health_care] + it[item::mtpy] + it[item::teady] + it[item::provident_fund] +
         it[item::pension_0824] + it[item::solidarity] + it[item::tsmede_pension] +
         it[item::tsmede_special] + it[item::tsmede_lump_sum] + it[item::tsmede_health] +
         it[item::garnishment];
}

std::string employee_name(std::string_view surname, std::string_view first_name) {
  return trim_right(surname) + " " + trim_right(first_name);
}

std::string employee_name(const EmployeeRecord& r) {
  return employee_name(r.surname(), r.first_name());
}

void strike_deduction(const EmployeeRecord& r, const CalcContext& ctx, Prompts& prompts,
                      PayResult& pay) {
  // Zeroed before the early return, so an amount from a previous computation does not survive when
  // no question is asked.
  pay.items[item::strike] = 0;
  // The test on days worked also keeps the division below from dividing by zero.
  if (!ctx.run.strikes || r.unpaid_leave() || pay.days_worked <= 0) return;
  const double s = prompts.strike_days(strike_days_prompt(employee_name(r)), 0);
  // The daily amount is on the days actually worked, not on the period days.
  const double daily =
      round_cents((pay.items[item::gross] - strike_base(pay.items)) * 1.2 / pay.days_worked);
  // The daily amount is already in cents when multiplied: 890.00 x 1.2 / 13 gives 82.15, so 3 days
  // cost 246.45 and not 246.46.
  pay.items[item::strike] = round_cents(daily * s);
}

double overtime_tax_base(const Items& it) {
  return strike_base(it) + it[item::mtpy_new] + it[item::teady_new] + it[item::teady_purchase] +
         it[item::overpayment] + it[item::strike];
}

void copy_record_amounts(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  // The items keep what they held; they are not set to 0 here.
  if (pay.items[item::partial_total] <= 0) return;
  pay.items[item::mtpy_new] = round_cents(r.mtpy_new_entrant());
  pay.items[item::teady_new] = round_cents(r.teady_new_entrant());
  // A loan is withheld while its amount is not zero (its end date does not stop it).
  for (int slot = 1; slot <= kLoanSlotCount; ++slot) {
    const double amount = loan_amount(r, slot);
    pay.items[kLoanPayItem[slot - 1]] = amount == 0 ? 0 : round_cents(amount);
  }
  // Has to follow the loop, which assigns these two items from loan slots 2 and 3 and would wipe
  // the addition. A loan of 102.00 becomes 142.00, and a repeated call gives 142.00 again because
  // the loop resets it first.
  if (eex_marked(r)) {
    if (ctx.startup.eex1)
      pay.items[item::postal_consumer] =
          round_cents(pay.items[item::postal_consumer] + kEexAddition);
    if (ctx.startup.eex2)
      pay.items[item::insurance_0825] = round_cents(pay.items[item::insurance_0825] + kEexAddition);
  }
}

void unpaid_leave_rules(const EmployeeRecord& r, PayResult& pay) {
  Items& it = pay.items;
  if (r.unpaid_leave()) {
    // The overpayment item lies inside this range, so it can be set only after the clearing.
    clear_items(it, item::first_deduction, item::last_deduction);
    it[item::employer_supplement] = 0;
    it[item::gross] = round_cents(it[item::partial_total] + it[item::performance_bonus]);
    it[item::overpayment] = it[item::gross];
    pay.employer.fill(0);
    pay.tsay_extra_employer = 0;  // no employer share at all for a month not paid
  }
  // The marker may stand anywhere in the text, unlike the EEX one. After unpaid leave the
  // supplement is already 0, so this branch then arrives at the same amounts.
  if (contains(r.special_cases_view(), "α"_cp)) {
    clear_items(it, item::first_deduction, item::last_deduction);
    it[item::teady] = it[item::employer_supplement];
    it[item::gross] = round_cents(it[item::partial_total] + it[item::performance_bonus] +
                                  it[item::employer_supplement]);
    // With items 11, 12 and 13 at 1000, 100 and 50 the gross is 1150 and 1100 is withheld here;
    // the other 50 is in the item set above.
    it[item::overpayment] = round_cents(it[item::gross] - it[item::employer_supplement]);
  }
}

}  // namespace payroll
