/*
 * Shows a month's amounts as a form and keeps its totals in step while the clerk types. A layout
 * supplies the field places, the key movements and the arithmetic; this code holds permpay's and
 * chooses between it and subpay's by item count. edit_pay_amounts works on a copy: after each
 * field the typed text goes into the copy, the totals are computed from it and their fields
 * redrawn. The caller's vector is replaced only when the form is finished. Fields, texts and items
 * share one numbering, from 0 up.
 */
#include "shell/pay_amounts_screen.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "platform/keys.h"
#include "ui/colours.h"

namespace payroll {

namespace {

constexpr int kColumnBFirst = 28;  // deductions 28..40 stand in the second column
// Labels and amounts start 18 columns apart in both deduction columns, so a name cut to 15 stays
// clear of its amount.
constexpr int kDeductionLabelWidth = 15;

// Leaves out 11 to 14 and 41 to 44. Items 12 and 13 are thus shown without being typed, although
// they count in the gross.
bool editable(int item) {
  return (item >= 0 && item <= item::last_partial_earning) ||
         (item >= item::first_deduction && item <= item::last_deduction);
}

// The two deduction columns hold 13 items each, 15 to 27 and 28 to 40, hence the steps of 13 in
// pay_amounts_next.
bool in_column_a(int item) { return item >= item::first_deduction && item < kColumnBFirst; }
bool in_column_b(int item) { return item >= kColumnBFirst && item <= item::last_deduction; }

FormField item_field(const PayItemsCatalogue& c, int item) {
  FormField f;
  f.kind = editable(item) ? FormFieldKind::money : FormFieldKind::total;
  f.width = 7;
  std::string name(c.item_name(item));
  if (item <= 14) {
    f.label_x = 2;
    f.label_y = 4 + item;
    f.input_x = 21;
  } else if (item <= item::last_deduction) {
    const bool b = in_column_b(item);
    f.label_x = b ? 55 : 30;
    // Both columns start on row 4: item 16 stands on row 5 of the first, item 40 on row 16 of the
    // second.
    f.label_y = 4 + item - (b ? kColumnBFirst : item::first_deduction);
    f.input_x = b ? 73 : 48;
    name = name.substr(0, kDeductionLabelWidth);
  } else {
    // The totals area: item 41 and 42 on row 21, the two fortnights on row 22.
    const bool right = item == 42 || item == 44;
    f.label_x = right ? 30 : 2;
    f.label_y = item <= 42 ? 21 : 22;
    f.input_x = right ? 48 : 21;
    f.width = 9;
    if (item == 43) name = "Δεκαπενθήμερα  Α:"_cp;
    if (item == 44) name = "Β:"_cp;
  }
  f.label = name;
  return f;
}

// The order matters, as each total reads those before it: partial, gross, deductions, net, then
// the two fortnights. In overtime the sum starts at item 2, because 0 and 1 hold hours and a rate,
// not money.
void permpay_totals(ResultsVector& r, const PayAmountsOptions& options) {
  double partial = 0;
  for (int i = options.overtime ? item::overtime_amount : item::first_earning;
       i <= item::last_partial_earning; ++i)
    partial += r[i];
  r[item::partial_total] = round_cents(partial);
  r[item::gross] = round_cents(r[item::partial_total] + r[item::performance_bonus] +
                               r[item::employer_supplement]);
  double deductions = 0;
  for (int i = item::first_deduction; i <= item::last_deduction; ++i) deductions += r[i];
  r[item::deductions_total] = round_cents(deductions);
  r[item::net] = round_cents(r[item::gross] - r[item::deductions_total]);
  r[item::first_instalment] =
      options.split_fortnights ? round_cents(r[item::net] / 2) : r[item::net];
  // Taken as the remainder, so that the two parts add up to the net. For 1210.03 the first is
  // 605.02 and this one 605.01; rounding both halves would pay out a cent too much.
  r[item::second_instalment] = round_cents(r[item::net] - r[item::first_instalment]);
}

// Totals get a field as well, so that a field's index is its item number; the key movements and
// the redrawing after each field rely on that.
Form pay_form(const PayAmountsLayout& layout, const ResultsVector& results,
              const PayItemsCatalogue& catalogue) {
  Form form;
  for (int item = 0; item < layout.item_count; ++item) {
    form.fields.push_back(layout.field(catalogue, item));
    form.values.push_back(money_value_text(results[item]));
  }
  return form;
}

void frame_with_title(Screen& screen, int x1, int y1, int x2, int y2, std::string_view title) {
  screen.frame_at(x1, y1, x2, y2, kSingleFrame);
  const int width = x2 - x1 + 1;
  // A 17-column title on the frame from 1 to 28 starts at 1 + (28 - 17) / 2 = 6.
  screen.write_text(x1 + (width - static_cast<int>(title.size())) / 2, y1, title,
                    screen.colours().title);
}

void draw_frames(Screen& screen) {
  screen.full_screen();
  screen.set_attr(screen.colours().normal);
  screen.clear();
  frame_with_title(screen, 1, 3, 28, 19, " Α Π Ο Λ Α Β Ε Σ "_cp);
  frame_with_title(screen, 29, 3, 80, 19, " Κ Ρ Α Τ Η Σ Ε Ι Σ "_cp);
  frame_with_title(screen, 1, 20, 80, 23, " Σ Υ Ν Ο Λ Α "_cp);
}

// Takes what the clerk changed into the vector; untouched amounts keep their exact value.
void take_typed(const PayAmountsLayout& layout, const Form& form, ResultsVector& results) {
  for (int item = 0; item < layout.item_count; ++item) {
    const std::string& text = form.values[static_cast<std::size_t>(item)];
    // The test compares texts, because the stored amount may be finer than what the field shows.
    // Text that cannot be read as money becomes 0.
    if (layout.editable(item) && text != money_value_text(results[item]))
      results[item] = round_cents(money_from_text(text).value_or(0));
  }
}

}  // namespace

const PayAmountsLayout& permpay_pay_amounts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const PayAmountsLayout layout{kPermpayItemCount,
                                       editable,
                                       item_field,
                                       pay_amounts_next,
                                       permpay_totals,
                                       {item::partial_total, item::gross, item::deductions_total,
                                        item::net, item::first_instalment, item::second_instalment},
                                       item::second_instalment};
  return layout;
}

const PayAmountsLayout& pay_amounts_layout(int item_count) {
  return item_count == kSubpayItemCount ? subpay_pay_amounts() : permpay_pay_amounts();
}

void recompute_pay_totals(ResultsVector& r, const PayAmountsOptions& options) {
  pay_amounts_layout(r.item_count()).recompute(r, options);
}

int pay_amounts_next(int item, int key) {
  switch (key) {
    case keys::kEnter:
    case keys::kDown:
      // The loop passes over the totals: Enter on 10 leads to 15, and Up on 15 back to 10. At
      // either end the item stays where it is.
      for (int next = item + 1; next <= item::last_deduction; ++next)
        if (editable(next)) return next;
      return item;
    case keys::kUp:
      for (int previous = item - 1; previous >= 0; --previous)
        if (editable(previous)) return previous;
      return item;
    case keys::kRight:
    case keys::kTab:
      // Right and Tab go round the three columns on the same row: 3, then 15 + 3 = 18, then 18 +
      // 13 = 31, then 31 - 28 = 3.
      if (item <= item::last_partial_earning) return item::first_deduction + item;
      if (in_column_a(item)) return std::min(item + 13, item::last_deduction);
      // The earnings column has fewer typed rows than the deductions, so lower rows land on its
      // last one: 40 - 28 = 12 becomes 10.
      if (in_column_b(item)) return std::min(item - kColumnBFirst, item::last_partial_earning);
      return item;
    case keys::kLeft:
    case keys::kShiftTab:
      // The same round in the other direction: 3 leads to 31, 31 to 18 and 18 to 3.
      if (item <= item::last_partial_earning)
        return std::min(kColumnBFirst + item, item::last_deduction);
      if (in_column_a(item))
        return std::min(item - item::first_deduction, item::last_partial_earning);
      if (in_column_b(item)) return item - 13;
      return item;
    default: return item;
  }
}

void show_pay_amounts(Screen& screen, const ResultsVector& results,
                      const PayItemsCatalogue& catalogue) {
  draw_frames(screen);
  // The vector is shown as it stands; its totals are not recomputed first.
  draw_form(screen, pay_form(pay_amounts_layout(results.item_count()), results, catalogue));
}

FormExit edit_pay_amounts(Screen& screen, ResultsVector& results,
                          const PayItemsCatalogue& catalogue, bool overtime) {
  const PayAmountsLayout& layout = pay_amounts_layout(results.item_count());
  // Read once, before any recomputing, because the totals overwrite this very item. A month opened
  // with the whole net in the first fortnight therefore keeps it there through all edits.
  const PayAmountsOptions options{overtime, results[layout.second_instalment] != 0};
  ResultsVector working = results;
  Form form = pay_form(layout, working, catalogue);
  draw_frames(screen);
  draw_form(screen, form);
  FormControl control;
  control.next = layout.next;
  // Typed text must reach the copy before the totals are computed, and the totals before their
  // texts are renewed; in another order the screen would lag one field behind. The captured locals
  // outlive run_form, which is the one call that uses them.
  control.after_field = [&](Screen& s, Form& f, int) {
    take_typed(layout, f, working);
    layout.recompute(working, options);
    for (int item : layout.totals) {
      f.values[static_cast<std::size_t>(item)] = money_value_text(working[item]);
      draw_form_value(s, f, item);
    }
  };
  if (run_form(screen, form, control) == FormExit::cancelled) return FormExit::cancelled;
  // Nothing is read from the form here: typed amounts have already reached the copy through
  // after_field.
  results = working;
  return FormExit::finished;
}

}  // namespace payroll
