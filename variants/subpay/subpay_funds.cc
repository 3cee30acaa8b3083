/*
 * Fills the fund items of one SubpayResult from its prorated items 11 and 12 and its bases, so
 * earnings and proration must be done first. fund_contributions drives the run: the small
 * functions each return one rounded amount, while pension_funds writes its items and the employer
 * shares directly. The option words in SubpayRules switch only TEADY and the provident share; the
 * other funds depend on the record, the run and its date.
 */
#include "variants/subpay/subpay_funds.h"

#include <algorithm>
#include <string>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "core/calc/contributions.h"
#include "core/calc/dated_rules.h"
#include "core/calc/pension_funds.h"

namespace payroll {
namespace {

namespace si = subpay_item;

double percent(double base, double rate) { return base * rate / 100; }

// Items 20, 21, 23, 24, 25 and E1–E3 from permpay's working amounts W1..W8. The ΤΣΑΥ
// housing share of the employer has no line in the authority's file and is not carried.
void pension_funds(const SubpayRecord& r, const CalcContext& ctx, SubpayResult& pay) {
  SubpayItems& it = pay.items;
  pay.employer.fill(0);
  // The employer shares are cleared before this exit, but the fund items are left as they came in,
  // 0 in a fresh result.
  if (it[si::partial_total] == 0 || ctx.run.quarterly) return;
  const double partial = pay.bases.partial;
  double housing_employer = 0;
  WorkingAmounts w = ctx.startup.tsay ? tsay_amounts(r.deduction_kind(), r.pension_fund_amount(),
                                                     ctx, partial, housing_employer)
                                      : tsmede_amounts(r.deduction_kind(),
                                                       r.pension_fund_amount(), ctx, partial);
  if (contains(r.special_cases_view(), "Τ"_cp)) w[3] = 0;
  // This item holds both shares: in code 4 on 766.48, 51.12 + 102.17 = 153.29. The employer's
  // 102.17 is also kept below, because it enters the gross through item 14 and is withheld again
  // here.
  it[si::tsmede_pension] = round_cents(w[1] + w[2]);
  it[si::tsmede_special] = round_cents(w[3]);
  it[si::tsmede_lump_sum] = round_cents(w[6]);
  it[si::tsmede_health] = round_cents(w[7] + w[8]);
  it[si::tsmede_supplementary] = round_cents(w[4] + w[5]);
  pay.employer[subpay_employer::pension] = w[2];
  pay.employer[subpay_employer::supplementary] = w[5];
  pay.employer[subpay_employer::health] = w[8];
}

}  // namespace

double subpay_mtpy(const SubpayItems& it, const CalcContext& ctx) {
  // Unlike the other funds here, this one is still withheld with quarterly set: 1006.00 gives
  // 10.06.
  return ctx.run_kind == RunKind::bonus ? 0 : round_cents(percent(it[si::partial_total], 1));
}

double subpay_teach(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases) {
  if (!r.teach_member() || ctx.run.quarterly) return 0;
  // Only the employee part is taken; the employer part is dropped and so never reaches item 14.
  return teach_parts(r.deduction_kind(), ctx, bases).employee;
}

double subpay_teady(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases) {
  if (r.teach_member() || ctx.run.quarterly) return 0;
  return teady_parts(r.deduction_kind(), ctx, bases).employee;
}

double provident_member_share(const SubpayRecord& r, const CalcContext& ctx, const Bases& bases) {
  const bool paying_run = monthly_rules(ctx.run_kind) || ctx.run_kind == RunKind::bonus;
  if (!paying_run || ctx.run.quarterly) return 0;
  const int code = r.deduction_kind();
  // The cap is compared before rounding: 4 % of 985.00 is 39.40, under a cap of 104.91, so 39.40
  // stands. Code 2 below has no cap.
  if (in_group1(code))
    return round_cents(std::min(percent(bases.basic, 4), welfare_cap(ctx.reference)));
  if (code == 2) return round_cents(percent(bases.partial, 4));
  return 0;
}

double subpay_tpdy(const SubpayItems& it, const CalcContext& ctx) {
  if (ctx.run.quarterly || !holds_from(on(1, 1, 2011), ctx.reference)) return 0;
  return round_cents(percent(it[si::partial_total] + it[si::performance_bonus], 1));
}

void fund_contributions(const SubpayRecord& r, const CalcContext& ctx, const SubpayRules& rules,
                        SubpayResult& pay) {
  SubpayItems& it = pay.items;
  it[si::mtpy] = subpay_mtpy(it, ctx);
  it[si::teach] = subpay_teach(r, ctx, pay.bases);
  it[si::union_dues] = 0;  // never sent to the authority: any amount would unbalance the file
  // Must run before the provident share is added, since it assigns item 23 and would overwrite
  // that share.
  pension_funds(r, ctx, pay);
  it[si::oaed] = rules.teady ? subpay_teady(r, ctx, pay.bases) : 0;
  // Codes 4 and 6, the only ones of a ΤΣΜΕΔΕ lump sum, have no provident share: the two
  // never meet in item 23.
  if (rules.eidika)
    it[si::tsmede_lump_sum] =
        round_cents(it[si::tsmede_lump_sum] + provident_member_share(r, ctx, pay.bases));
  it[si::tpdy] = subpay_tpdy(it, ctx);
}

}  // namespace payroll
