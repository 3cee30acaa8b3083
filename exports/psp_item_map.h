// Where each program's pay items go in the payment authority's file (psp_xml.h): the
// authority codes, which items are sent as earnings, employer shares and deductions and in
// what order, what each deduction gives back of an employer share it carries, the totals'
// formulas and the budget-code totals. permpay's 45 items and subpay's 39 are two rows of
// the same description; the writer reads nothing else about the program. Pure data.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/base/program.h"

namespace payroll {

/// An employer share the file sends on its own line and takes off the deduction that
/// carries it. `employer_item` is the amount of the map's employer item, when above zero.
enum class PspShare { none, e13, e1, e2, e3, employer_item };

/// A permpay fund loan sent with its lender's reference.
enum class PspLoan { none, teady, mtpy };

/// One <de> element of an employee, written when its amount is above zero.
struct PspDeduction {
  int item;
  PspShare less = PspShare::none;  ///< the employer share taken off the item
  int only_when = -1;              ///< sent only when this item is above zero
  PspLoan loan = PspLoan::none;
  /// Item 24 of permpay: the court orders it carries are sent in its place.
  bool court_orders = false;
};

/// One <et> element of an employee.
struct PspEmployerLine {
  PspShare amount;
  std::string_view code;  ///< empty: the authority code of the map's employer item
  int kae_item;           ///< the item whose budget code the line carries
  std::string_view kae;   ///< when not empty, carried instead of kae_item's
};

/// ± an item's list total.
struct PspTerm {
  int item;
  int sign;
};
using PspTotal = std::array<PspTerm, 3>;  ///< unused terms have sign 0

/// A deduction's budget-code line: less an employer share and up to two other items (that
/// the credit note merged into it), plus one item merged into its line.
struct PspKaeAdjustment {
  int item;
  PspShare less = PspShare::none;
  std::array<int, 2> less_items = {-1, -1};
  int plus_item = -1;
};

/// An authority code that the option words EIDIKA and TEADY change (the provident fund's
/// and ΤΕΑΔΥ's in place of the items' base funds). With `not_for_tsmede_lump_sum`, an
/// employee whose deduction_kind is 4 or 6, whose item is the ΤΣΜΕΔΕ lump sum, keeps the
/// table's code.
struct PspOptionCode {
  int item;
  std::string_view code;
  bool not_for_tsmede_lump_sum = false;
};

struct PspCommitment {
  std::string_view teaching;
  std::string_view administrative;
};

struct PspItemMap {
  int item_count;
  std::span<const std::string_view> codes;  ///< per item; "--" is never sent
  std::span<const int> earnings;             ///< the <gr> items, in order
  int partial_total;
  int performance_bonus;
  int employer_item;        ///< sent as <et> with its own authority code
  int employer_supplement;  ///< the employer shares' item; its budget code is etKAE's
  std::span<const PspEmployerLine> monthly_employer;
  std::span<const PspEmployerLine> overtime_employer;
  std::span<const PspDeduction> monthly_deductions;
  std::span<const PspDeduction> overtime_deductions;
  int income_tax;        ///< the deductions-only element of the differences ...
  int teady_purchase;    ///< ... and the share sent there with code 4012505
  int first_instalment;  ///< netAmount1, netAmount2
  int second_instalment;
  PspTotal gross;
  PspTotal deduction;
  PspTotal employer_tax;
  std::string_view contract_type;
  int regular_period_type;  ///< a month's periodType; 1 with the same-year option
  int leave_compensation_period;  ///< its income type is "04"; -1: none
  bool sends_police_id;    ///< false: <policeId> is written empty
  bool amm_or_tax_id;      ///< <amm> is the tax number when the register number is blank
  bool monthly_admin_codes;  ///< administrative staff's codes 20 and 12 in the monthly file too
  /// Teaching staff's monthly file sends every earning (items 0..performance_bonus) with this
  /// code and budget code, and the employer items with `teaching_employer_kae`; empty: the
  /// table's codes and the catalogue's budget codes.
  std::string_view teaching_earning_code;
  std::string_view teaching_earning_kae;
  std::string_view teaching_employer_kae;
  std::span<const PspOptionCode> option_codes;
  // Budget-code totals.
  std::span<const std::array<int, 2>> merged_earnings;  ///< {into, from} when the codes agree
  /// Not empty: teaching staff's earnings are one grKAE line, the partial total and the
  /// performance bonus, under the partial total's budget code with this commitment.
  std::string_view teaching_earnings_commitment;
  PspTotal employer_kae_amount;  ///< etKAE's amount, written under employer_supplement's code
  PspCommitment employer_commitment;
  std::span<const PspKaeAdjustment> kae_adjustments;
  std::span<const int> kae_zeroed;  ///< items whose amounts went into other lines
  std::span<const int> kae_deductions;  ///< the deKAE items, in order
};

const PspItemMap& psp_item_map(Program program);

/// The commitments of the earnings' budget-code lines, in the order of `earnings`.
PspCommitment psp_earning_commitment(int index);

}  // namespace payroll
