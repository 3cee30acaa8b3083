/*
 * Works out the cells of the register checks from a record, a slot and the item numbers of the
 * program. register_items supplies those numbers, so the checks themselves hold no case for
 * permpay or subpay. The cell functions test the special cases first, such as a slot not written
 * or one that does not add up, and only then show a letter, a count or the strike days. The
 * heading and lead functions fix the columns that the cells have to line up with.
 */
#include "reports/register/register_utilities_cells.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"

namespace payroll {

namespace {

constexpr int kLastLetterSlot = 15;
constexpr int kLargestShown = 99;

// Both ends are included; the items in `without` are left out, which keeps subtotals and the like
// from being added a second time.
std::vector<int> item_range(int first, int last, std::initializer_list<int> without = {}) {
  std::vector<int> items;
  for (int i = first; i <= last; ++i)
    if (std::find(without.begin(), without.end(), i) == without.end()) items.push_back(i);
  return items;
}

// The total is not rounded; slot_consistent rounds it before comparing, while strike_cell uses it
// as it is.
double sum(const RegisterRecord& r, int slot, const std::vector<int>& items) {
  double total = 0;
  for (int i : items) total += r.amount(slot, i);
  return total;
}

std::string count_cell(int n) { return n > kLargestShown ? " $" : int_text(n, 2); }

}  // namespace

// Both tables are built on the first call and live until the program ends, so callers may keep the
// reference. In permpay the printed contributions stop at an earlier item than those of the
// screen; in subpay the two lists are the same.
const RegisterItems& register_items(Program program) {
  static const RegisterItems permpay{
      .gross = item::gross,
      .deductions = item_range(item::first_deduction, item::last_deduction),
      .total_deductions = item::deductions_total,
      .net = item::net,
      .strike_deduction = item::strike,
      .earnings = item_range(item::first_earning, item::employer_supplement, {item::partial_total}),
      .contributions =
          item_range(item::health_care, item::tsmede_pension, {item::mtpy_new, item::teady_new}),
      .printed_contributions = item_range(item::health_care, item::tsmede_supplementary,
                                          {item::mtpy_new, item::teady_new})};
  static const RegisterItems subpay{
      .gross = subpay_item::gross,
      .deductions = item_range(subpay_item::first_deduction, subpay_item::last_deduction),
      .total_deductions = subpay_item::deductions_total,
      .net = subpay_item::net,
      .strike_deduction = subpay_item::strike,
      .earnings = item_range(subpay_item::basic_salary, subpay_item::employer_supplement,
                             {subpay_item::partial_total, subpay_item::ika_employer_earning}),
      .contributions = item_range(subpay_item::mtpy, subpay_item::tsmede_health),
      .printed_contributions = item_range(subpay_item::mtpy, subpay_item::tsmede_health)};
  return program == Program::subpay ? subpay : permpay;
}

// The slot must be 1 to 15. Months take the first letter of their name, bonuses the letter at slot
// - 13, so slot 14 takes index 1, Χ. Callers compare with kLastLetterSlot first, as a higher slot
// would index past the three letters.
std::string slot_letter_cell(int slot) {
  static constexpr std::string_view kBonusLetters = "ΠΧΑ"_cp;
  const char letter =
      slot <= 12 ? period_name(slot).front() : kBonusLetters[static_cast<std::size_t>(slot - 13)];
  return std::string(" ") + letter;
}

std::string general_check_cell(int slot, int written_count) {
  if (written_count == 0) return " -";
  return slot <= kLastLetterSlot ? slot_letter_cell(slot) : count_cell(written_count);
}

// The scan for negatives covers every item of the slot, also those that enter no sum. The net is
// then checked against gross less the stored total, not less the added deductions, so each of the
// two comparisons can fail by itself.
bool slot_consistent(const RegisterRecord& r, int slot, const RegisterItems& items) {
  for (int i = 0; i < r.item_count(); ++i)
    if (r.amount(slot, i) < 0) return false;
  const double deductions = sum(r, slot, items.deductions);
  const double total = r.amount(slot, items.total_deductions);
  const double net = r.amount(slot, items.gross) - total;
  return round_cents(deductions) == round_cents(total) &&
         round_cents(net) == round_cents(r.amount(slot, items.net));
}

std::string service_check_cell(const RegisterRecord& r, int slot, const RegisterItems& items) {
  // Has to come first: an unwritten slot of zeros adds up, 0 = 0, and would otherwise show its
  // letter.
  if (!r.is_slot_written(slot)) return " _";
  if (!slot_consistent(r, slot, items)) return " ?";
  return slot <= kLastLetterSlot ? slot_letter_cell(slot) : count_cell(r.slot_mark(slot));
}

std::string strike_cell(const RegisterRecord& r, int month, const RegisterItems& items,
                        bool printed) {
  if (!r.is_slot_written(month)) return "  - ";
  const double deduction = r.amount(month, items.strike_deduction);
  // Tested before the base, so a month with neither strike nor earnings shows the dot and not the
  // asterisks.
  if (deduction == 0) return "  . ";
  // With earnings of 1250 and contributions of 250 the base is 1000, and a deduction of 100 gives
  // 100 x 25 / 1000 = 2.5 days.
  const double base = sum(r, month, items.earnings) -
                      sum(r, month, printed ? items.printed_contributions : items.contributions);
  if (base == 0) return "****";
  return amount_text(deduction * 25 / base, 4, 1);
}

// Cells are two wide with the letter on the right, so k cells set side by side span 2k - 1 columns
// from first letter to last: 5 for the three bonuses, 7 for slots 16 to 19. A change of cell width
// has to be made here too.
std::string slot_group_brackets(int lead) {
  return blanks(lead) + std::string("┌─────────────────────┐ ┌───┐ ┌─────┐ ┌─────────┐"_cp);
}

std::vector<std::string> slot_table_heading(std::string_view first_column, int lead) {
  return {std::string(first_column) + std::string("Μήνες           Δώρα  Υπερ.   Διαφορές"_cp),
          slot_group_brackets(lead)};
}

// Takes the record number from 0 and shows it from 1. The lead is 3 + 2 + 20 + 2 = 27 wide, so the
// first letter, second in its cell, falls under the bracket that service_check_heading sets 28
// blanks in.
std::string service_check_lead(std::uint64_t n, std::string_view name) {
  constexpr int kNameWidth = 20;
  return int_text(static_cast<long>(n + 1), 3) + "  " + pad(name, kNameWidth, 'L') + "  ";
}

std::vector<std::string> service_check_cells(const RegisterRecord& record, const RegisterItems& items) {
  std::vector<std::string> cells;
  for (int slot = 1; slot <= RegisterRecord::kSlotCount; ++slot)
    cells.push_back(service_check_cell(record, slot, items));
  return cells;
}

std::vector<std::string> service_check_heading() {
  return slot_table_heading("α/α   Ονοματεπώνυμο                  "_cp, 28);
}

}  // namespace payroll
