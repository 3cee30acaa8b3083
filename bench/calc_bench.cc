// Speed of the pay calculation: employees computed per second on one core, for the regular
// month (with and without the ΤΣΑΥ scheme) and for a bonus, over a staff of plausible
// records built here (teachers and administrative employees of every category and scheme),
// and subpay's regular month over substitutes of every category, timetable and scheme.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/calc/bonuses.h"
#include "core/calc/monthly.h"
#include "core/calc/prompts.h"
#include "variants/subpay/subpay_monthly.h"

namespace payroll {
namespace {

constexpr std::array<std::string_view, 8> kBranches = {"ΠΕ70"_cp, "ΠΕ60"_cp, "ΠΕ11"_cp, "ΠΕ8"_cp,
                                                       "ΤΕ1"_cp,  "ΔΕ1"_cp,  "ΥΕ"_cp,   "ΠΕ0/5"_cp};

// The fields both programs' records hold, varied over the staff: number n's category,
// grade, deduction kind, allowances and ΤΕΑΧ membership.
template <class Record>
void set_plausible_pay(Record& r, int n) {
  r.set_list_order(static_cast<std::uint16_t>(n + 1));
  r.set_branch(kBranches[n % kBranches.size()]);
  r.set_pay_grade(static_cast<std::uint8_t>(1 + n % 18));
  r.set_deduction_kind(static_cast<std::uint8_t>(n % 14));
  r.set_family_allowance(n % 3 == 0 ? 0 : 18.00 * (n % 4));
  r.set_postgraduate_allowance(n % 5 == 0 ? 30.00 : 0);
  r.set_remote_area_allowance(n % 7 == 0 ? 60.00 : 0);
  r.set_teach_member(n % 6 == 0);
}

std::vector<EmployeeRecord> plausible_staff() {
  const std::array<std::string_view, 5> marks = {"", "κ"_cp, "Τ"_cp, "1", "Δ"_cp};
  std::vector<EmployeeRecord> staff;
  for (int n = 0; n < 256; ++n) {
    EmployeeRecord r = EmployeeRecord::new_record();
    set_plausible_pay(r, n);
    r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
    r.set_first_name("ΜΑΡΙΑ"_cp);
    r.set_position_allowance(n % 11 == 0 ? 120.00 : 0);
    r.set_income_tax(40.00 + n % 90);
    r.set_pension_fund_amount(n % 9 == 0 ? 5.00 : n % 9 == 1 ? 95.40 : 0);
    r.set_teady_buyback(n % 8 == 0);
    r.set_special_cases(marks[n % marks.size()]);
    r.set_loan(LoanSlot::postal_consumer, Loan{n % 4 == 0 ? 85.00 : 0, Date{}, ""});
    r.set_alimony(n % 13 == 0 ? 150.00 : 0);
    staff.push_back(r);
  }
  return staff;
}

// Every record of `staff` through `compute` (record, prompts) once an iteration; the
// prompts answer nothing, as the whole month with whole allowances never asks.
template <class Record, class Compute>
void compute_each(benchmark::State& state, const std::vector<Record>& staff, Compute compute) {
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  for (auto _ : state) {
    for (const Record& r : staff) {
      auto pay = compute(r, prompts);
      benchmark::DoNotOptimize(pay);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(staff.size()));
}

void run_month(benchmark::State& state, bool tsay) {
  CalcContext ctx = month_context(1, 2011, kTeachingStaff);
  ctx.startup.tsay = tsay;
  compute_each(state, plausible_staff(), [&](const EmployeeRecord& r, Prompts& prompts) {
    return compute_month(r, ctx, prompts);
  });
}

void BM_MonthlyComputation(benchmark::State& state) { run_month(state, false); }
void BM_MonthlyComputationTsay(benchmark::State& state) { run_month(state, true); }

void BM_ChristmasBonus(benchmark::State& state) {
  const CalcContext ctx =
      bonus_context(BonusKind::christmas, 2010, month_context(12, 2010, kTeachingStaff));
  compute_each(state, plausible_staff(), [&](const EmployeeRecord& r, Prompts& prompts) {
    return compute_bonus(r, BonusKind::christmas, ctx, prompts);
  });
}

// Substitutes appointed on 1/9/2010 for the school year, some on part timetables, some
// released in the month (January 2011), with the markers of subpay's rules.
std::vector<SubpayRecord> plausible_substitutes() {
  const std::array<std::string_view, 4> marks = {"", "κ"_cp, "Τ"_cp, "α"_cp};
  std::vector<SubpayRecord> staff;
  for (int n = 0; n < 256; ++n) {
    SubpayRecord r = SubpayRecord::new_record(2010);
    set_plausible_pay(r, n);
    r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΥ"_cp);
    r.set_first_name("ΕΛΕΝΗ"_cp);
    r.set_working_hours(n % 4 == 0 ? 12 : n % 4 == 1 ? 18 : 24);
    if (n % 10 == 0) r.set_release_date(Date{18, 1, 2011});
    r.set_ika_insured(n % 3 != 0);
    r.set_income_tax(20.00 + n % 60);
    r.set_pension_fund_amount(n % 9 == 0 ? 5.00 : 0);
    r.set_special_cases(n % 17 == 0 ? marks[3] : marks[n % 3]);
    r.set_postal_savings_loan(n % 4 == 0 ? 45.00 : 0);
    staff.push_back(r);
  }
  return staff;
}

void BM_SubstituteMonth(benchmark::State& state) {
  const CalcContext ctx = month_context(1, 2011, kTeachingStaff);
  compute_each(state, plausible_substitutes(), [&](const SubpayRecord& r, Prompts& prompts) {
    return compute_subpay_month(r, ctx, prompts);
  });
}

BENCHMARK(BM_MonthlyComputation);
BENCHMARK(BM_MonthlyComputationTsay);
BENCHMARK(BM_ChristmasBonus);
BENCHMARK(BM_SubstituteMonth);

}  // namespace
}  // namespace payroll
