// Speed of the pay calculation: employees computed per second on one core, for the regular
// month (with and without the ΤΣΑΥ scheme) and for a bonus, over a staff of plausible
// records built here (teachers and administrative employees of every category and scheme).
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/calc/bonuses.h"
#include "core/calc/monthly.h"
#include "core/calc/prompts.h"

namespace payroll {
namespace {

std::vector<EmployeeRecord> plausible_staff() {
  const std::array<std::string_view, 8> branches = {"ΠΕ70"_cp, "ΠΕ60"_cp, "ΠΕ11"_cp, "ΠΕ8"_cp,
                                                    "ΤΕ1"_cp,  "ΔΕ1"_cp,  "ΥΕ"_cp,   "ΠΕ0/5"_cp};
  const std::array<std::string_view, 5> marks = {"", "κ"_cp, "Τ"_cp, "1", "Δ"_cp};
  std::vector<EmployeeRecord> staff;
  for (int n = 0; n < 256; ++n) {
    EmployeeRecord r = EmployeeRecord::new_record();
    r.set_list_order(static_cast<std::uint16_t>(n + 1));
    r.set_surname("ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp);
    r.set_first_name("ΜΑΡΙΑ"_cp);
    r.set_branch(branches[n % branches.size()]);
    r.set_pay_grade(static_cast<std::uint8_t>(1 + n % 18));
    r.set_deduction_kind(static_cast<std::uint8_t>(n % 14));
    r.set_family_allowance(n % 3 == 0 ? 0 : 18.00 * (n % 4));
    r.set_postgraduate_allowance(n % 5 == 0 ? 30.00 : 0);
    r.set_remote_area_allowance(n % 7 == 0 ? 60.00 : 0);
    r.set_position_allowance(n % 11 == 0 ? 120.00 : 0);
    r.set_income_tax(40.00 + n % 90);
    r.set_pension_fund_amount(n % 9 == 0 ? 5.00 : n % 9 == 1 ? 95.40 : 0);
    r.set_teach_member(n % 6 == 0);
    r.set_teady_buyback(n % 8 == 0);
    r.set_special_cases(marks[n % marks.size()]);
    r.set_loan(LoanSlot::postal_consumer, Loan{n % 4 == 0 ? 85.00 : 0, Date{}, ""});
    r.set_alimony(n % 13 == 0 ? 150.00 : 0);
    staff.push_back(r);
  }
  return staff;
}

void run_month(benchmark::State& state, bool tsay) {
  const std::vector<EmployeeRecord> staff = plausible_staff();
  CalcContext ctx = month_context(1, 2011, kTeachingStaff);
  ctx.startup.tsay = tsay;
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  for (auto _ : state) {
    for (const EmployeeRecord& r : staff) {
      PayResult pay = compute_month(r, ctx, prompts);
      benchmark::DoNotOptimize(pay);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(staff.size()));
}

void BM_MonthlyComputation(benchmark::State& state) { run_month(state, false); }
void BM_MonthlyComputationTsay(benchmark::State& state) { run_month(state, true); }

void BM_ChristmasBonus(benchmark::State& state) {
  const std::vector<EmployeeRecord> staff = plausible_staff();
  const CalcContext ctx =
      bonus_context(BonusKind::christmas, 2010, month_context(12, 2010, kTeachingStaff));
  FixedPrompts prompts(std::nullopt, std::nullopt, std::nullopt);
  for (auto _ : state) {
    for (const EmployeeRecord& r : staff) {
      PayResult pay = compute_bonus(r, BonusKind::christmas, ctx, prompts);
      benchmark::DoNotOptimize(pay);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(staff.size()));
}

BENCHMARK(BM_MonthlyComputation);
BENCHMARK(BM_MonthlyComputationTsay);
BENCHMARK(BM_ChristmasBonus);

}  // namespace
}  // namespace payroll
