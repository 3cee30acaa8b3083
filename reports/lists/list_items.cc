/*
 * Describes, for permpay and subpay, which result items fill the list's columns and credit note
 * and which are compared for differences. Constant tables of item numbers feed one ListItems
 * object per program, and callers choose between them by program. The blank amount line is derived
 * from the column widths, so widths and layout cannot drift apart.
 */
#include <array>
#include <numeric>

#include "core/base/cp737.h"
#include "core/records/results.h"
#include "reports/lists/list_layout.h"

namespace payroll {

namespace {

// permpay: the earnings and the employer contribution; the fund items merged for the credit
// note leave their own lines out.
constexpr std::array<int, 16> kPermpayWidths = {19, 7, 6, 6, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7};
constexpr std::array<int, 13> kPermpayCredits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
// teady and tsmede_pension each stand first in two pairs, so one fund gathers three items.
constexpr std::array<MergedItems, 5> kPermpayMerges = {{
    {item::mtpy, item::mtpy_new},
    {item::teady, item::teady_new},
    {item::teady, item::teady_purchase},
    {item::tsmede_pension, item::tsmede_special},
    {item::tsmede_pension, item::tsmede_lump_sum},
}};
constexpr std::array<int, 21> kPermpayDeductions = {15, 16, 17, 19, 22, 23, 24, 25, 28, 29, 30,
                                                    31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
constexpr std::array<int, 1> kPermpayTotals = {item::deductions_total};
// Built from item::last_deduction, so the list of items 0 to that one follows the constant if it
// changes.
constexpr auto kPermpayDifferenced = [] {
  std::array<int, item::last_deduction + 1> items{};
  for (int i = 0; i <= item::last_deduction; ++i) items[static_cast<std::size_t>(i)] = i;
  return items;
}();

// subpay: the earnings, the employer's ΙΚΑ and the ΤΣΜΕΔΕ employer shares make the gross;
// what is withheld is the deductions 16..30 and both ΙΚΑ shares, which the office pays on
// to ΙΚΑ, so that the amount paid is what is left.
constexpr std::array<int, 14> kSubpayWidths = {19, 7, 6, 6, 7, 7, 7, 6, 6, 6, 6, 7, 6, 7};
// Item 14 is listed here but not among permpay's credits.
constexpr std::array<int, 14> kSubpayCredits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
constexpr std::array<MergedItems, 2> kSubpayMerges = {{
    {subpay_item::tsmede_pension, subpay_item::tsmede_special},
    {subpay_item::tsmede_pension, subpay_item::tsmede_lump_sum},
}};
// Within 16 to 30, items 21 and 23 are not listed; 33 and 34 are the ΙΚΑ shares.
constexpr std::array<int, 15> kSubpayDeductions = {16, 17, 18, 19, 20, 22, 24, 25,
                                                   26, 27, 28, 29, 30, 33, 34};
// What subpay withholds is spread over two totals, where permpay has one.
constexpr std::array<int, 2> kSubpayTotals = {subpay_item::deductions_total, subpay_item::ika_total};
// The totals 31 and 32 and the amount paid with its instalments are made again at closing.
constexpr std::array<int, 34> kSubpayDifferenced = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                    24, 25, 26, 27, 28, 29, 30, 33, 34, 35};

}  // namespace

// Builds the empty amount part of a line and notes where each column's spaces end, so that figures
// can be set against the right edge. With permpay's widths 19, 7, 6 the first column is skipped,
// the next ends at 7, and the one after at 7 + 1 + 6 = 14.
AmountLineLayout amount_line_layout(std::span<const int> column_widths) {
  AmountLineLayout layout;
  for (std::size_t c = 1; c < column_widths.size(); ++c) {
    layout.blank.append(static_cast<std::size_t>(column_widths[c]), ' ');
    // Taken before the bar is added, so the end is the offset of the bar itself. The offsets count
    // bytes, which matches printed columns because the bar is a single byte in code page 737.
    layout.ends.push_back(static_cast<int>(layout.blank.size()));
    layout.blank += "│"_cp;
  }
  return layout;
}

int ListItems::line_width() const {
  // One bar more than there are columns is added to the widths: permpay's 16 widths sum to 113,
  // which with 17 bars makes 130.
  return std::accumulate(column_widths.begin(), column_widths.end(), columns() + 1);
}

const ListItems& permpay_list_items() {
  // Built once, at the first call, and shared afterwards. The values are matched to the members of
  // ListItems by position, so a new member or a changed order there must be followed here and in
  // the subpay list.
  static const ListItems kItems{kPermpayWidths,   item::gross,  item::employer_supplement,  item::net,
                                item::first_instalment, item::second_instalment, item::strike,
                                kPermpayCredits,  kPermpayMerges,     kPermpayDeductions,
                                kPermpayTotals,   item::income_tax,  kPermpayDifferenced,
                                amount_line_layout(kPermpayWidths)};
  return kItems;
}

const ListItems& subpay_list_items() {
  static const ListItems kItems{kSubpayWidths,
                                subpay_item::gross,
                                subpay_item::employer_supplement,
                                subpay_item::to_beneficiary,
                                subpay_item::first_instalment,
                                subpay_item::second_instalment,
                                subpay_item::strike,
                                kSubpayCredits,
                                kSubpayMerges,
                                kSubpayDeductions,
                                kSubpayTotals,
                                subpay_item::income_tax,
                                kSubpayDifferenced,
                                amount_line_layout(kSubpayWidths)};
  return kItems;
}

const ListItems& list_items(Program program) {
  return program == Program::permpay ? permpay_list_items() : subpay_list_items();
}

}  // namespace payroll
