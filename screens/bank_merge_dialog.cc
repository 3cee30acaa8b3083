/*
 * The dialog works on a copy of the caller's choices: each pass of the loop redraws the pop-up,
 * takes a row from the list and either changes the copy or leaves. Both ways out close the pop-up,
 * and only the continue row copies the values back.
 */
#include "screens/bank_merge_dialog.h"

#include <array>
#include <string_view>

#include "core/base/cp737.h"
#include "core/base/number_entry.h"
#include "core/base/numtext.h"
#include "platform/keys.h"
#include "ui/colours.h"
#include "ui/destination.h"
#include "ui/option_dialog.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr std::array<std::string_view, 3> kLabels = {" Eξόδοs        : "_cp, " Ποσό κράτησης : "_cp,
                                                     " Τίτλος        : "_cp};
// Each label fills columns 1 to 17, so values start at column 18. A label of another length would
// part the drawn value from the field typed over it.
constexpr int kValueColumn = 18;
constexpr int kTitleWidth = 40;
constexpr int kChargeWidth = 8;
constexpr int kWidth = kValueColumn + kTitleWidth;
constexpr int kRows = static_cast<int>(kLabels.size()) + 1;

std::string value_text(int row, const MergeChoices& c) {
  switch (row) {
    case 1: return std::string(destination_name(c.output));
    case 2: return amount_text(c.charge, 0, 2);
    default: return c.title;
  }
}

void draw(Screen& screen, const MergeChoices& c) {
  screen.clear();
  for (int row = 1; row <= static_cast<int>(kLabels.size()); ++row)
    screen.write_text(1, row,
                      std::string(kLabels[static_cast<std::size_t>(row - 1)]) + value_text(row, c),
                      screen.colours().normal);
  screen.write_text(1, kRows, continue_row_text(), screen.colours().normal);
}

/// The value of row 2 or 3 typed afresh; Esc keeps the old one.
void type_value(Screen& screen, int row, MergeChoices& c) {
  // Only the old value is wiped, not its label. After Esc or a refused charge the next draw() puts
  // the old value back.
  screen.goto_xy(kValueColumn, row);
  screen.clear_to_eol();
  const bool charge = row == 2;
  Field field = make_field(charge ? FieldKind::amount : FieldKind::greek_text_digits,
                           charge ? kChargeWidth : kTitleWidth);
  if (!edit_field(screen, field)) return;
  if (!charge) {
    c.title = field.text;
    return;
  }
  const double typed = round_cents(amount_from_text(complete_amount_text(field.text)));
  if (typed < 0)
    beep(screen);  // a negative charge would add to every transfer
  else
    c.charge = typed;
}

}  // namespace

bool edit_merge_dialog(Screen& screen, MergeChoices& choices) {
  const SavedPopUp saved = screen.popup((80 - kWidth) / 2, 9, kWidth, kRows, kSingleFrame, "");
  MergeChoices values = choices;
  bool accepted = false;
  for (;;) {
    draw(screen, values);
    // Set again on each pass, so after a change the highlight is back on the continue row and
    // Enter alone accepts.
    int item = kRows;
    if (vertical_list(screen, kWidth, item) == keys::kEsc) break;
    if (item == kRows) {
      accepted = true;
      break;
    }
    // The output goes round 0, 1, 2 and back to 0, since (2 + 1) % 3 is 0.
    if (item == 1)
      values.output = (values.output + 1) % 3;
    else
      type_value(screen, item, values);
  }
  screen.close_popup(saved);
  if (accepted) choices = values;
  return accepted;
}

}  // namespace payroll
