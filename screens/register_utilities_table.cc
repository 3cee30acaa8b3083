/*
 * Keeps a paged table on the screen: add counts the rows of the page in row_, and a full page
 * waits for a key before the next row is placed. Once ended_ is set, add writes nothing more and
 * finish does not wait.
 */
#include "screens/register_utilities_table.h"

#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kLastTableRow = 23;  // row 24 is the message line, 25 the help line

}  // namespace

ScreenTable::ScreenTable(Screen& screen, std::vector<std::string> heading)
    : screen_(screen), heading_(std::move(heading)) {
  new_page();
}

// Two heading lines leave 23 - 2 = 21 rows.
int ScreenTable::rows_per_page() const { return kLastTableRow - static_cast<int>(heading_.size()); }

void ScreenTable::new_page() {
  screen_.set_window(1, 1, 80, kLastTableRow);
  screen_.set_attr(screen_.colours().normal);
  screen_.clear();
  int y = 1;
  for (const std::string& line : heading_)
    screen_.write_text(1, y++, line, screen_.colours().title);
  screen_.full_screen();
  row_ = 0;
}

bool ScreenTable::add(const std::vector<TablePiece>& row) {
  if (ended_) return false;
  // Tested before writing, so a table that exactly fills its page does not wait here.
  if (row_ == rows_per_page()) {
    if (press_a_key(screen_)) {
      ended_ = true;
      return false;
    }
    new_page();
  }
  ++row_;
  int x = 1;
  const int y = static_cast<int>(heading_.size()) + row_;
  for (const TablePiece& piece : row) {
    screen_.write_text(x, y, piece.text, piece.attr);
    // Code page 737 has one byte per character, so size() is the width in columns.
    x += static_cast<int>(piece.text.size());
  }
  return true;
}

void ScreenTable::finish() {
  if (!ended_) press_a_key(screen_);
  ended_ = true;
}

}  // namespace payroll
