// subpay's layout of the pay-amounts screen (pay_amounts_layout.h).
#include <algorithm>
#include <array>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "platform/keys.h"
#include "shell/pay_amounts_layout.h"

namespace payroll {

namespace {

namespace si = subpay_item;

constexpr int kFirstRow = 4;
constexpr int kDeductionLabelWidth = 15;
// The Enter and Down search in next_field stops at this item.
constexpr int kLastEditable = si::ika_employee;

// The two deduction columns row by row: 16..24, and 25..30 with the ΙΚΑ items.
constexpr std::array<int, 9> kColumnA = {16, 17, 18, 19, 20, 21, 22, 23, 24};
// Both columns have nine places, and the index is the screen row counted from kFirstRow. Sideways
// moves carry this index from one column to the other, so the arrays must stay aligned.
constexpr std::array<int, 9> kColumnB = {25, 26, 27, 28, 29, 30, si::ika_employer, si::ika_employee,
                                         si::ika_total};

// The clerk may type only into these items. None of the items that totals() computes belongs here,
// since typed text would be overwritten by the next calculation.
bool editable(int item) {
  return item <= si::extracurricular || (item >= si::first_deduction && item <= si::last_deduction) ||
         item == si::ika_employer || item == si::ika_employee;
}

// The row (0-based from the first) of an item in a column, or -1.
int row_in(const std::array<int, 9>& column, int item) {
  const auto at = std::find(column.begin(), column.end(), item);
  return at == column.end() ? -1 : static_cast<int>(at - column.begin());
}

// The editable item of a column at `row` or the nearest one above it.
int editable_at(const std::array<int, 9>& column, int row) {
  // The row is first limited to 8, the last index. Row 8 of kColumnB is the computed ΙΚΑ total, so
  // the search steps up to row 7, the employee's share. Row 0 is returned without a test, which
  // holds because both columns begin with a deduction.
  for (int r = std::min(row, static_cast<int>(column.size()) - 1); r > 0; --r)
    if (editable(column[static_cast<std::size_t>(r)])) return column[static_cast<std::size_t>(r)];
  return column[0];
}

int earning_at(int row) { return std::min(row, static_cast<int>(si::extracurricular)); }

// Places an item in one of three areas: earnings on the left, the two deduction columns, or the
// totals at the bottom. An item in neither column has a and b both -1 and falls through to the
// totals.
FormField item_field(const PayItemsCatalogue& c, int item) {
  FormField f;
  f.kind = editable(item) ? FormFieldKind::money : FormFieldKind::total;
  f.width = 7;
  std::string name(c.item_name(item));
  const int a = row_in(kColumnA, item), b = row_in(kColumnB, item);
  if (item <= si::employer_supplement) {
    f.label_x = 2;
    // The item number is also the row offset: item 3 stands on row 4 + 3 = 7.
    f.label_y = kFirstRow + item;
    f.input_x = 21;
  } else if (a >= 0 || b >= 0) {
    f.label_x = a >= 0 ? 30 : 55;
    // The column that lacks the item gives -1, so the larger value is the real row. Item 27 has a
    // = -1 and b = 2, hence row 6.
    f.label_y = kFirstRow + std::max(a, b);
    f.input_x = a >= 0 ? 48 : 73;
    // Cut so that a long catalogue name stays clear of the amount: at column 30 the input starts
    // at 48, at column 55 it starts at 73.
    name = name.substr(0, kDeductionLabelWidth);
  } else {
    // The totals area: gross, deductions and net on row 21, the fortnights and the amount
    // paid on row 22.
    const bool second_row = item >= si::to_beneficiary;
    // `place` chooses the column and `second_row` the line. Net and the amount to the beneficiary
    // are the ones left for place 2, one above the other.
    const int place = item == si::gross || item == si::first_instalment ? 0
                      : item == si::deductions_total || item == si::second_instalment ? 1
                                                                                       : 2;
    f.label_x = place == 0 ? 2 : place == 1 ? 30 : 57;
    f.input_x = place == 0 ? 21 : place == 1 ? 48 : 71;
    f.label_y = second_row ? 22 : 21;
    f.width = 9;
    if (item == si::first_instalment) name = "Δεκαπενθήμερα  Α:"_cp;
    if (item == si::second_instalment) name = "Β:"_cp;
  }
  f.label = name;
  return f;
}

// Enter, Down and Up walk the item numbers, skip what is not editable and stay put at either end.
// The sideways keys go by row and circle through the three columns, Right and Tab one way, Left
// and Shift-Tab the other.
int next_field(int item, int key) {
  const int a = row_in(kColumnA, item), b = row_in(kColumnB, item);
  switch (key) {
    case keys::kEnter:
    case keys::kDown:
      for (int next = item + 1; next <= kLastEditable; ++next)
        if (editable(next)) return next;
      return item;
    case keys::kUp:
      for (int previous = item - 1; previous >= 0; --previous)
        if (editable(previous)) return previous;
      return item;
    case keys::kRight:
    case keys::kTab:
      // An earning's number serves as its row, so Right from item 3 goes to kColumnA[3] = 19, then
      // to 28, then back to 3.
      if (item <= si::extracurricular) return editable_at(kColumnA, item);
      if (a >= 0) return editable_at(kColumnB, a);
      if (b >= 0) return earning_at(b);
      return item;
    case keys::kLeft:
    case keys::kShiftTab:
      if (item <= si::extracurricular) return editable_at(kColumnB, item);
      if (a >= 0) return earning_at(a);
      if (b >= 0) return editable_at(kColumnA, b);
      return item;
    default: return item;
  }
}

double sum(const ResultsVector& r, int first, int last) {
  double total = 0;
  for (int i = first; i <= last; ++i) total += r[i];
  return total;
}

// The order matters, because each total uses ones computed above it. With a partial total of
// 1000.00, ΙΚΑ shares of 200.00 (employer) and 150.00 (employee), deductions of 100.00 and nothing
// else, gross is 1200.00, net 1100.00, the ΙΚΑ total 350.00 and the amount to the beneficiary
// 750.00. The employer's share enters gross as an earning and leaves again through the ΙΚΑ total,
// so it does not change what is paid.
void totals(ResultsVector& r, const PayAmountsOptions& options) {
  r[si::partial_total] =
      round_cents(sum(r, options.overtime ? item::overtime_amount : si::basic_salary, si::extracurricular));
  r[si::ika_employer_earning] = r[si::ika_employer];
  r[si::gross] = round_cents(r[si::partial_total] + r[si::performance_bonus] +
                             r[si::ika_employer_earning] + r[si::employer_supplement]);
  r[si::deductions_total] = round_cents(sum(r, si::first_deduction, si::last_deduction));
  r[si::net] = round_cents(r[si::gross] - r[si::deductions_total]);
  r[si::ika_total] = round_cents(r[si::ika_employer] + r[si::ika_employee]);
  r[si::to_beneficiary] = round_cents(r[si::net] - r[si::ika_total]);
  r[si::first_instalment] =
      options.split_fortnights ? round_cents(r[si::to_beneficiary] / 2) : r[si::to_beneficiary];
  // Taken as the remainder and not as a second half, so the two instalments add up to the amount
  // even when its cents are odd. Without the split it comes to 0.
  r[si::second_instalment] = round_cents(r[si::to_beneficiary] - r[si::first_instalment]);
}

}  // namespace

// Built once and returned by reference, valid for the rest of the run. The list in braces names
// the nine items that totals() writes; a total added there belongs here too.
const PayAmountsLayout& subpay_pay_amounts() {
  static const PayAmountsLayout layout{
      kSubpayItemCount, editable, item_field, next_field, totals,
      {si::partial_total, si::ika_employer_earning, si::gross, si::deductions_total, si::net,
       si::ika_total, si::to_beneficiary, si::first_instalment, si::second_instalment},
      si::second_instalment};
  return layout;
}

}  // namespace payroll
