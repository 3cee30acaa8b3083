#include "core/calc/bonuses.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/contributions.h"
#include "core/calc/dated_rules.h"
#include "core/calc/deductions.h"
#include "core/calc/earnings.h"
#include "core/calc/net.h"

namespace payroll {

CalcContext bonus_context(BonusKind kind, int year, CalcContext base) {
  switch (kind) {
    case BonusKind::easter:
      base.reference = on(15, 4, year);
      base.period_days = 120;
      break;
    case BonusKind::christmas:
      base.reference = on(15, 12, year);
      base.period_days = 240;
      break;
    case BonusKind::leave:
      base.reference = on(1, 7, year);
      base.period_days = 360;
      break;
  }
  base.run_kind = RunKind::bonus;
  return base;
}

double bonus_full_amount(double basic_salary, BonusKind kind, Date reference) {
  double amount = round_cents(basic_salary * 0.7);
  if (holds_from(on(1, 6, 2010), reference)) amount = 500.00;
  // Easter and the leave allowance are half a month.
  if (kind != BonusKind::christmas) amount = round_cents(amount / 2);
  return amount;
}

double bonus_amount(double basic_salary, BonusKind kind, double days_worked,
                    const CalcContext& ctx) {
  return round_cents(bonus_full_amount(basic_salary, kind, ctx.reference) * days_worked /
                     ctx.period_days);
}

PayResult compute_bonus(const EmployeeRecord& record, BonusKind kind, const CalcContext& ctx,
                        Prompts& prompts) {
  PayResult pay;  // 1. every item starts at 0
  Items& it = pay.items;
  double a = ctx.dated().allowance_a;
  // 2.–7. Only the basic salary counts (the other earning items are not paid, so their
  // questions are not asked); then the days worked of the divisor.
  pay.branch = parse_branch(record.branch_view());
  const double salary =
      basic_salary(record.pay_grade(), pay.branch, ctx.teaching_staff, ctx.dated());
  if (kind != BonusKind::christmas) a = round_cents(a / 2);
  pay.days_worked = ask_days_worked(ctx, prompts);
  it[item::basic_salary] = bonus_amount(salary, kind, pay.days_worked, ctx);
  // 8. No holiday bonus for the marked employees.
  if (contains(record.special_cases_view(), "Δ"_cp)) {
    it[item::basic_salary] = 0;
    a = 0;
  }
  // 9. Allowance A feeds the extended base only.
  it[item::partial_total] = it[item::basic_salary];
  pay.allowance_a = a;
  pay.bases = Bases{0, it[item::partial_total], 0, round_cents(it[item::partial_total] + a)};
  // 10.–11. Contributions of run kind 1, then a flat 10 % tax in place of `income_tax`.
  contributions_and_deductions(record, ctx, prompts, pay);
  it[item::income_tax] = round_cents(it[item::partial_total] * 0.10);
  // 12.–14. Unpaid leave and "α"; the net in whole euro, paid at once.
  unpaid_leave_rules(record, pay);
  totals(it);
  round_net(kBonusNetUnit, it);
  it[item::first_instalment] = it[item::net];
  it[item::second_instalment] = 0;
  return pay;
}

}  // namespace payroll
