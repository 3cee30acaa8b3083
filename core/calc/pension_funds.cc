#include "core/calc/pension_funds.h"

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {
namespace {

constexpr double kReducedRatesSwitch = 5.00;  // `pension_fund_amount` 5.00: reduced rates
constexpr double kSmallestAmount = 10.00;     // up to this, the field is no amount

// Rates on the partial base, each amount rounded. Index = W number; 0 = not set by the set.
using RateSet = std::array<double, 9>;

//                                   W1    W2     W3 W4 W5 W6 W7    W8
constexpr RateSet kTsmedeFull = {0, 6.67, 13.33, 0, 3, 3, 4, 2.15, 4.30};
constexpr RateSet kTsmedeHealth = {0, 0, 0, 0, 0, 0, 0, 2.15, 4.30};

// ΤΣΑΥ rate sets, laid out so that items 25 to 29 follow the ΤΣΜΕΔΕ pattern:
//   W1 6.67 % pension, employee       W2 13.33 % pension, employer
//   W3 0.88 % housing ("Στέγη Υγειον.", item 26), employee
//   W4 5 % supplementary, employee    W5 none: E3 is always 0 under ΤΣΑΥ
//   W6 4 % welfare ("Πρόνοια ΤΣΑΥ", item 27)
//   W7 2.55 % health ("Ασθένεια ΤΣΑΥ", item 28), employee
//   W8 5.10 % health, employer (kind C: 4.30 %)
//   the employer's 1.32 % housing share is the extra employer share (reports only).
// Kind A is the full set (like ΤΣΜΕΔΕ code 4), kind B the health pair only (like code 5),
// kind C the full set with the lower employer health rate (like code 6).
constexpr RateSet kTsayA = {0, 6.67, 13.33, 0.88, 5, 0, 4, 2.55, 5.10};
constexpr RateSet kTsayB = {0, 0, 0, 0, 0, 0, 0, 2.55, 5.10};
constexpr RateSet kTsayC = {0, 6.67, 13.33, 0.88, 5, 0, 4, 2.55, 4.30};
constexpr double kTsayHousingEmployerRate = 1.32;

// Sets every amount the rate set gives (W3 of ΤΣΜΕΔΕ is a fixed amount, set apart).
void apply(const RateSet& set, double partial, WorkingAmounts& w) {
  for (int i = 1; i <= 8; ++i)
    if (set[i] != 0) w[i] = round_cents(partial * set[i] / 100);
}

double entered_pension(double amount) { return amount > kSmallestAmount ? amount : 0; }

}  // namespace

WorkingAmounts tsmede_amounts(int code, double fund_amount, const CalcContext& ctx,
                              double partial) {
  WorkingAmounts w{};
  if (monthly_rules(ctx.run_kind)) {
    switch (code) {
      case 4:
        w[1] = entered_pension(fund_amount);
        apply(kTsmedeFull, partial, w);  // sets W1 again
        w[3] = 83.20;
        break;
      case 5:
        w[1] = entered_pension(fund_amount);
        apply(kTsmedeHealth, partial, w);
        break;
      case 6:
        apply(kTsmedeFull, partial, w);
        w[3] = 58.24;
        break;
      default:
        if (code <= 13) w[1] = entered_pension(fund_amount);  // codes 14 and 15 pay nothing
        break;
    }
  } else if (code == 4 || code == 6) {
    apply(kTsmedeFull, partial, w);
  }
  if (fund_amount == kReducedRatesSwitch) {
    w[1] = round_cents(w[1] * 3.34 / 6.67);
    w[4] = round_cents(w[4] / 2);
  }
  return w;
}

WorkingAmounts tsay_amounts(int code, double fund_amount, const CalcContext& ctx,
                            double partial, double& extra_employer) {
  WorkingAmounts w{};
  extra_employer = 0;
  auto full_set = [&](const RateSet& set) {
    apply(set, partial, w);
    extra_employer = round_cents(partial * kTsayHousingEmployerRate / 100);
  };
  if (monthly_rules(ctx.run_kind)) {
    switch (code) {
      case 8:
        w[1] = entered_pension(fund_amount);
        full_set(kTsayA);
        break;
      case 9:
        w[1] = entered_pension(fund_amount);
        apply(kTsayB, partial, w);
        break;
      case 10:
        full_set(kTsayC);
        break;
      default:  // code 7 and the others: the entered pension amount only
        if (code <= 13) w[1] = entered_pension(fund_amount);
        break;
    }
  } else if (code == 10) {
    full_set(kTsayC);
  }
  if (fund_amount == kReducedRatesSwitch)
    w[1] = round_cents(code == 4 ? w[1] * 0.6 : w[1] * 4 / 6.67);
  return w;
}

void pension_fund_scheme(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay) {
  pay.employer[kPensionEmployer] = 0;
  pay.employer[kSupplementaryEmployer] = 0;
  pay.employer[kHealthEmployer] = 0;
  pay.tsay_extra_employer = 0;
  // Nothing is written when item 11 is 0; basic pay only clears the whole scheme.
  if (pay.items[item::partial_total] == 0 || ctx.run.quarterly) {
    for (int i = item::tsmede_pension; i <= item::tsmede_supplementary; ++i) pay.items[i] = 0;
    return;
  }
  const double partial = pay.bases.partial;
  const int code = r.deduction_kind();
  const double fund_amount = r.pension_fund_amount();
  WorkingAmounts w = ctx.startup.tsay
                         ? tsay_amounts(code, fund_amount, ctx, partial, pay.tsay_extra_employer)
                         : tsmede_amounts(code, fund_amount, ctx, partial);
  if (contains(r.special_cases_view(), "Τ"_cp)) w[3] = 0;

  pay.items[item::tsmede_pension] = round_cents(w[1] + w[2]);
  pay.items[item::tsmede_special] = round_cents(w[3]);
  pay.items[item::tsmede_lump_sum] = round_cents(w[6]);
  pay.items[item::tsmede_health] = round_cents(w[7] + w[8]);
  pay.items[item::tsmede_supplementary] = round_cents(w[4] + w[5]);
  pay.employer[kPensionEmployer] = w[2];
  pay.employer[kSupplementaryEmployer] = w[5];
  pay.employer[kHealthEmployer] = w[8];
}

}  // namespace payroll
