// Contributions and deductions of one employee, items 13 to 40, in the order the monthly
// computation applies them: health care, ΜΤΠΥ, ΤΕΑΔΥ and its buy-back, welfare fund,
// pension 0824, ΤΕΑΧ or the court-ordered amounts, the pension-fund scheme
// (pension_funds.h), solidarity levy, OLA0, employer supplement, gross, strike deduction
// and income tax. Reads the prorated earnings and the bases in `pay`; nothing here fails.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/calc/calc_context.h"
#include "core/calc/pay_result.h"
#include "core/calc/prompts.h"
#include "core/records/employee_record.h"

namespace payroll {

/// The set of deduction kinds `codes`, bit k for kind k.
consteval std::uint32_t deduction_kinds(std::initializer_list<int> codes) {
  std::uint32_t set = 0;
  for (int code : codes) set |= std::uint32_t{1} << code;
  return set;
}

/// True when `code` is one of the kinds in `set`. A test of one bit: the rules ask it of
/// every employee several times.
constexpr bool one_of(int code, std::uint32_t set) {
  return code >= 0 && code < 32 && ((set >> code) & 1) != 0;
}

/// Deduction-kind groups of the contribution rules (`deduction_kind` 0..15).
constexpr bool in_group1(int code) {
  return one_of(code, deduction_kinds({0, 1, 3, 5, 7, 9, 12, 13}));
}
constexpr bool in_group2(int code) { return one_of(code, deduction_kinds({2, 8, 10})); }
constexpr bool in_group3(int code) { return one_of(code, deduction_kinds({4, 6, 11})); }

/// Steps 1 to 7, one function each; each writes its item (and employer share).
void health_care(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);      // 16
void mtpy(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);             // 17
void teady(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);            // 19, E0
void teady_buyback(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);    // 21
void welfare_fund(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);     // 22
void pension_0824(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);     // 23
void teach_or_court(const EmployeeRecord& r, const CalcContext& ctx, PayResult& pay);   // 24, E1

/// Welfare cap by date: 4 % of the yearly ceiling, rounded (82.20 before 2006 ...).
double welfare_cap(Date reference);
/// ΤΕΑΧ cap by date (the drachma amounts ÷ 340.75 up to 2002, 62.00 from 2003).
double teach_cap(Date reference);

/// The ΤΕΑΧ parts by deduction kind, each rounded: G1 the employee 5 % of the basic base up
/// to the cap; code 2 employee and employer 3 % of the partial base each; nothing for the
/// other codes and in the overtime run.
struct TeachParts {
  double employee = 0;
  double employer = 0;
};
TeachParts teach_parts(int deduction_kind, const CalcContext& ctx, const Bases& bases);

/// The ΤΕΑΔΥ parts by deduction kind and run kind, each rounded, before membership and
/// basic pay only are looked at: G1 employer 3 % of the basic base and employee that plus
/// Q (2 % of partial − basic from 1/7/2004); G2 3 % of the partial base each; the bonus run
/// G2 only; the local-authority run and the overtime run an employee part alone.
struct TeadyParts {
  double employee = 0;
  double employer = 0;
};
TeadyParts teady_parts(int deduction_kind, const CalcContext& ctx, const Bases& bases);

/// Steps 1 to 15 of one employee: every contribution in order, item 13, the gross, the
/// strike deduction (asked through `prompts`) and item 15 of the run kind.
void contributions_and_deductions(const EmployeeRecord& r, const CalcContext& ctx,
                                  Prompts& prompts, PayResult& pay);

}  // namespace payroll
