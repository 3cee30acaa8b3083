#include "ui/option_dialog.h"

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "platform/keys.h"
#include "ui/colours.h"
#include "ui/widgets.h"

namespace payroll {

void OptionRow::select(int wanted) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i].code == wanted) index = static_cast<int>(i);
}

OptionRow choice_row(std::string label, std::vector<OptionChoice> choices) {
  OptionRow row;
  row.label = std::move(label);
  row.choices = std::move(choices);
  return row;
}

OptionRow text_row(std::string label, std::string text, int width) {
  OptionRow row;
  row.label = std::move(label);
  row.text = std::move(text);
  row.text_width = width;
  return row;
}

OptionRow date_row(std::string label, Date date, int current_short_year) {
  OptionRow row = text_row(std::move(label), date_text(date), kDateFieldLength);
  row.date_short_year = current_short_year;
  row.date = date;
  return row;
}

std::string continue_row_text() { return std::string(" Συνέχεια.."_cp); }

OptionDialog::OptionDialog(OptionDialogLayout layout, std::vector<OptionRow> rows,
                           std::string last_row)
    : layout_(layout), rows_(std::move(rows)), last_row_(std::move(last_row)) {}

void OptionDialog::draw(Screen& screen) const {
  const std::uint8_t normal = screen.colours().normal;
  screen.clear();
  for (int i = 0; i < row_count(); ++i)
    screen.write_text(1, i + 1, rows_[static_cast<std::size_t>(i)].label + row(i).value_text(), normal);
  screen.write_text(1, row_count() + 1, last_row_, normal);
}

void OptionDialog::change(Screen& screen, int i) {
  OptionRow& r = row(i);
  if (!r.is_text()) {
    r.index = (r.index + 1) % static_cast<int>(r.choices.size());
    return;
  }
  // The value is typed afresh at the value column of a row cleared to its end; Esc keeps
  // the old value and leaves the dialog open.
  screen.goto_xy(static_cast<int>(r.label.size()) + 1, i + 1);
  screen.clear_to_eol();
  if (r.date_short_year) {
    if (const std::optional<Date> date = read_calendar_date(screen, *r.date_short_year)) {
      r.date = *date;
      r.text = date_text(*date);
    }
    return;
  }
  Field field = make_field(FieldKind::path, r.text_width);
  if (edit_field(screen, field)) r.text = field.text;
}

bool OptionDialog::run(Screen& screen) {
  // A pop-up over the box's cells (frame included): what it covered comes back on closing.
  screen.set_attr(screen.colours().normal);
  const SavedPopUp saved = screen.popup(layout_.x - 1, layout_.y - 1, layout_.width + 1,
                                        layout_.height, kSingleFrame, "");
  const int last = row_count() + 1;
  int item = last;
  bool accepted = false;
  for (;;) {
    draw(screen);
    if (vertical_list(screen, layout_.highlight, item) == keys::kEsc) break;
    if (item == last) {
      accepted = true;
      break;
    }
    change(screen, item - 1);
    if (!layout_.keep_place) item = last;
  }
  screen.close_popup(saved);
  return accepted;
}

}  // namespace payroll
