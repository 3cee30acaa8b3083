/*
 * Turns the prorated earnings and bases of one employee into contributions, deductions, gross and
 * tax. Each step reads the record, the context and `pay` and writes its result back into `pay`, so
 * later steps build on earlier ones: the buy-back halves item 19, and the tax starts from the
 * gross. teady_parts() and teach_parts() choose the shares by code and run kind only; their
 * callers apply membership and the basic-pay-only option afterwards.
 */
#include "core/calc/contributions.h"

#include <algorithm>
#include <array>

#include "core/base/numtext.h"
#include "core/calc/dated_rules.h"
#include "core/calc/deductions.h"
#include "core/calc/income_tax.h"
#include "core/calc/pension_funds.h"

namespace payroll {
namespace {

// Returns the unrounded value, so that callers can add or cap first and round afterwards.
double percent(double base, double rate) { return base * rate / 100; }

// A row counts from the day after its date: 1/1/2006 itself still has the starting 2055.00. The
// array size is written out, so it has to grow with each new row.
constexpr std::array<DatedAmount, 5> kWelfareCeiling = {{
    {on(1, 1, 2006), 2157.75},
    {on(1, 1, 2007), 2265.64},
    {on(1, 1, 2008), 2378.92},
    {on(1, 1, 2009), 2497.87},
    {on(1, 1, 2010), 2622.76},
}};

// The ΤΕΑΧ caps were set in drachmas; 340.75 drachmas to the euro.
constexpr double kDrachmasPerEuro = 340.75;
// teach_cap() answers 62.00 for dates after 1/1/2003 before it looks here, so a later row would
// have no effect.
constexpr std::array<DatedAmount, 6> kTeachCapDrachmas = {{
    {on(1, 1, 1997), 17200},
    {on(1, 1, 1998), 17720},
    {on(1, 1, 1999), 18320},
    {on(1, 1, 2000), 18920},
    {on(1, 1, 2001), 19552},
    {on(1, 1, 2002), 20306},
}};

}  // namespace

void health_care(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const bool charged = ctx.run_kind != RunKind::bonus &&
                       one_of(r.deduction_kind(), deduction_kinds({0, 1, 2, 3, 7, 13}));
  pay.items[item::health_care] = charged ? round_cents(percent(pay.bases.partial, 2.55)) : 0;
}

void mtpy(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const Items& it = pay.items;
  double amount = 0;
  if (ctx.run_kind == RunKind::bonus) {
    // The bonus run is tested before membership, so non-members pay nothing in it either.
    amount = 0;
  } else if (!r.mtpy_member()) {
    amount = percent(it[item::partial_total], 1);
  } else if (monthly_rules(ctx.run_kind)) {
    // Item 7 is taken off here in every year, though it joins the pension base only
    // from 2008. One rounding for the whole formula.
    amount = percent(it[item::partial_total] + it[item::performance_bonus] - pay.bases.basic -
                         it[item::position_allowance],
                     1) +
             percent(pay.bases.pension, 4);
  } else {
    amount = percent(pay.bases.partial, 2);
  }
  pay.items[item::mtpy] = round_cents(amount);
}

// A code that matches no branch of its run kind leaves both parts at 0. The local-authority run
// does not look at the code at all.
TeadyParts teady_parts(int code, const CalcContext& ctx, const Bases& bases) {
  const bool from_2004 = holds_from(on(1, 7, 2004), ctx.reference);
  TeadyParts t;
  double& p = t.employee;
  double& e = t.employer;
  switch (ctx.run_kind) {
    case RunKind::regular:
    case RunKind::strike:
      if (in_group1(code)) {
        // (The old ceiling of 1666.00 × 1.6 on the basic base was never applied.)
        const double q = from_2004 ? round_cents(percent(bases.partial - bases.basic, 2)) : 0;
        // The employee part is built on the rounded employer part. With a basic base of 985.00 and
        // a partial base of 1200.00, e = 29.55, q = 2 % × 215.00 = 4.30 and p = 33.85.
        e = round_cents(percent(bases.basic, 3));
        p = round_cents(e + q);
      } else if (in_group2(code)) {
        p = e = round_cents(percent(bases.partial, 3));
      }
      break;
    case RunKind::bonus:
      if (in_group2(code)) p = e = round_cents(percent(bases.partial, 3));
      break;
    case RunKind::local_authority:
      p = from_2004 ? round_cents(percent(bases.partial, 2)) : 0;
      break;
    case RunKind::overtime:
      if (one_of(code, deduction_kinds({0, 1, 2, 3, 5, 7, 8, 9, 10, 12, 13})))
        p = round_cents(percent(bases.partial, from_2004 ? 2 : 5));
      break;
  }
  return t;
}

void teady(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  TeadyParts t = teady_parts(r.deduction_kind(), ctx, pay.bases);
  // Clearing the whole struct drops the employer share along with the employee's, so item 19 and
  // the employer entry stay in step.
  if (r.teach_member()) t = {};
  if (!r.teady_member() || ctx.run.quarterly) t = {};
  // Item 19 holds the employer part too; item 13 carries it into the gross.
  pay.items[item::teady] = round_cents(t.employee + t.employer);
  pay.employer[kTeadyEmployer] = t.employer;
}

// Needs item 19 from teady(), both shares included: 70.00 gives 35.00. The strike run is left out,
// although it follows the monthly rules elsewhere.
void teady_buyback(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const bool pays = r.teady_buyback() && ctx.run_kind == RunKind::regular && !ctx.run.quarterly;
  pay.items[item::teady_purchase] = pays ? round_cents(pay.items[item::teady] / 2) : 0;
}

double welfare_cap(Date reference) {
  return round_cents(percent(dated_amount(kWelfareCeiling, 2055.00, reference), 4));
}

void welfare_fund(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const int code = r.deduction_kind();
  double amount = 0;
  if (ctx.run_kind != RunKind::overtime && ctx.run_kind != RunKind::local_authority) {
    // Only group 1 is capped. Code 2 pays its 4 % in full, and codes 8 and 10 pay nothing here
    // although they share its group. The 2011 addition comes after the cap and can exceed it: a
    // basic base of 3000.00 gives 104.91, and 1 % of 1600.00 makes it 120.91.
    if (in_group1(code))
      amount = std::min(percent(pay.bases.basic, 4), ctx.dated().welfare_cap);
    else if (code == 2)
      amount = percent(pay.bases.partial, 4);
  }
  // The 2011 addition holds in every run kind and for every code.
  if (holds_from(on(1, 1, 2011), ctx.reference))
    amount += percent(pay.items[item::partial_total] + pay.items[item::performance_bonus], 1);
  pay.items[item::provident_fund] = ctx.run.quarterly ? 0 : round_cents(amount);
}

void pension_0824(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const int code = r.deduction_kind();
  double amount = 0;
  if (in_group1(code))
    amount = percent(pay.bases.pension, 6.67);
  else if (code == 2)
    amount = percent(pay.bases.extended, 6.67);
  // Overrides the code's amount, whatever it was; bonus and local-authority runs keep it.
  if (ctx.run.quarterly || ctx.run_kind == RunKind::overtime) amount = 0;
  pay.items[item::pension_0824] = round_cents(amount);
}

// Before the first row the cap is 0, which brings the group 1 part down to 0 through the min in
// teach_parts().
double teach_cap(Date reference) {
  if (holds_from(on(1, 1, 2003), reference)) return 62.00;
  return round_cents(dated_amount(kTeachCapDrachmas, 0, reference) / kDrachmasPerEuro);
}

TeachParts teach_parts(int code, const CalcContext& ctx, const Bases& bases) {
  TeachParts t;
  if (ctx.run_kind == RunKind::overtime) return t;
  if (in_group1(code))
    t.employee = std::min(round_cents(percent(bases.basic, 5)), ctx.dated().teach_cap);
  else if (code == 2)
    t.employee = t.employer = round_cents(percent(bases.partial, 3));
  return t;
}

void teach_or_court(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  const TeachParts parts = teach_parts(r.deduction_kind(), ctx, pay.bases);
  double p = parts.employee;
  double e = parts.employer;
  if (r.teach_member()) {
    // Basic pay only frees members here, while the court-ordered amounts of non-members below are
    // still withheld.
    if (ctx.run.quarterly) p = e = 0;
    pay.items[item::garnishment] = round_cents(p + e);
    pay.employer[kTeachEmployer] = e;
  } else {
    // Non-members have the court orders withheld here instead, in the regular month only.
    pay.items[item::garnishment] =
        ctx.run_kind == RunKind::regular ? round_cents(r.alimony() + r.garnishment()) : 0;
    pay.employer[kTeachEmployer] = 0;
  }
}

void contributions_and_deductions(const EmployeeRecord& r, const CalcContext& ctx,
                                  Prompts& prompts, PayResult& pay) {
  health_care(r, ctx, pay);
  mtpy(r, ctx, pay);
  teady(r, ctx, pay);
  teady_buyback(r, ctx, pay);
  welfare_fund(r, ctx, pay);
  pension_0824(r, ctx, pay);
  teach_or_court(r, ctx, pay);
  pension_fund_scheme(r, ctx, pay);
  pay.items[item::union_dues] = 0;  // union dues are not withheld in permpay
  solidarity_levy(ctx, pay);
  // Has to follow the contributions and the levy, since one written later would not be cleared.
  if (ctx.startup.ola0) clear_deductions(pay);
  employer_supplement(r, pay);
  // Comes after the employer supplement, because item 13 is part of the gross.
  gross(pay);
  strike_deduction(r, ctx, prompts, pay);
  // Comes last because it reads the finished gross, less the part that overtime_tax_base() takes
  // out.
  pay.items[item::income_tax] =
      income_tax_item(r.income_tax(), ctx, pay.items[item::gross] - overtime_tax_base(pay.items));
}

}  // namespace payroll
