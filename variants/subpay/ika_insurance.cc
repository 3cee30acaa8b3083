/*
 * Works out the employee's and the employer's insurance shares for one package and writes them
 * into a span of pay items. ika_shares picks percentage rates by package code, applies them to one
 * or two bases, rounds to cents and, from a set date, adds a raise to both shares. ika_items then
 * stores the shares, their total and the employer's share as an earning, or zeros for someone not
 * insured.
 */
#include "variants/subpay/ika_insurance.h"

#include <array>

#include "core/base/numtext.h"
#include "core/calc/dated_rules.h"
#include "variants/subpay/subpay_items.h"

namespace payroll {
namespace {

struct PackageRates {
  int package;
  double employee;
  // In the first three rows this is 3.335 below the full rate; from 123 down it equals it, so the
  // reduction changes nothing there.
  double employee_reduced;  // with the twelve-month reduction
  double employer;
};

// The first row also insures every code not listed.
constexpr std::array<PackageRates, 9> kPackages = {{
    {101, 16, 12.665, 28.06},
    {103, 13, 9.665, 25.06},
    {105, 19.45, 16.115, 30.21},
    {123, 10.85, 10.85, 20.76},
    {129, 7.18, 7.18, 10.43},
    {131, 4.18, 4.18, 7.43},
    {154, 12.32, 12.32, 22.53},
    {511, 13.22, 13.22, 23.18},
    {518, 13.22, 13.22, 23.18},
}};

// Packages 50106 and 50107: rates on B, and on B2 outside the base-rates-only case.
struct SplitRates {
  int package;
  double employee_second;
  double employer_second;
};
constexpr double kSplitEmployeeOnBase = 3.55;
constexpr double kSplitEmployerOnBase = 6.85;
constexpr std::array<SplitRates, 2> kSplitPackages = {{
    {50106, 9.67, 28.33},
    {50107, 6.67, 25.33},
}};

constexpr double kRaiseFrom2011 = 0.5;

double percent(double base, double rate) { return base * rate / 100; }

const SplitRates* split_package(int package) {
  for (const SplitRates& s : kSplitPackages)
    if (s.package == package) return &s;
  return nullptr;
}

const PackageRates& package_rates(int package) {
  for (const PackageRates& p : kPackages)
    if (p.package == package) return p;
  return kPackages[0];
}

}  // namespace

IkaShares ika_shares(int package, bool contribution_reduction, InsuranceBases bases,
                     bool base_rates_only, Date reference) {
  IkaShares s;
  // Looked up first, since package_rates would give the unlisted 50106 the rates of 101.
  // contribution_reduction has no effect on this branch.
  if (const SplitRates* split = split_package(package)) {
    s.employee = percent(bases.base, kSplitEmployeeOnBase);
    s.employer = percent(bases.base, kSplitEmployerOnBase);
    if (!base_rates_only) {
      s.employee += percent(bases.second, split->employee_second);
      s.employer += percent(bases.second, split->employer_second);
    }
  } else {
    const PackageRates& p = package_rates(package);
    s.employee = percent(bases.base, contribution_reduction ? p.employee_reduced : p.employee);
    s.employer = percent(bases.base, p.employer);
  }
  s.employee = round_cents(s.employee);
  s.employer = round_cents(s.employer);
  if (holds_from(on(1, 8, 2011), reference)) {
    // The raise is taken on the first base alone, also for split packages, and rounded by itself.
    // For package 101 on 1000 without the reduction, the employee's 160.00 becomes 165.00 and the
    // employer's 280.60 becomes 285.60.
    const double raise = round_cents(percent(bases.base, kRaiseFrom2011));
    s.employee = round_cents(s.employee + raise);
    s.employer = round_cents(s.employer + raise);
  }
  return s;
}

void ika_items(bool ika_insured, IkaShares shares, std::span<double> items) {
  items[subpay_item::ika_employer] = ika_insured ? shares.employer : 0;
  items[subpay_item::ika_employee] = ika_insured ? shares.employee : 0;
  // Adds up the two items just stored, so they must be written first.
  items[subpay_item::ika_total] =
      round_cents(items[subpay_item::ika_employer] + items[subpay_item::ika_employee]);
  items[subpay_item::ika_employer_earning] = items[subpay_item::ika_employer];
}

}  // namespace payroll
