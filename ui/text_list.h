// The text list: lines of a printout or a pick list kept in memory, browsed to pick a line,
// viewed page by page on the screen, or printed. Line numbers are 1-based.
//
// Unlike the office's old programs, the list has no 4000-line ceiling: it grows as far as
// memory goes, because a large office's payroll list is longer than that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/report_output.h"
#include "ui/screen.h"

namespace payroll {

class TextList {
 public:
  /// `width`: characters shown of each line in the browse form, 0 for the whole line.
  /// A `numbered` list draws each line as it is added when it falls on the shown page.
  explicit TextList(int width = 0, bool numbered = false) : width_(width), numbered_(numbered) {}

  /// Stores the line as it is: the view scrolls over lines wider than the screen, the
  /// browse form shows `width` characters of them.
  void add_line(std::string_view text);
  /// add_line, and for a numbered list draws it at once when it falls on the shown page.
  void add_and_show_line(Screen& screen, std::string_view text);

  /// Lets the user move the highlight with Home, End, PgUp, PgDn, Up and Down until a key
  /// (upper-cased) in `end_keys` or Esc; returns that key (keys::kEsc when the clerk left).
  /// The chosen line is current().
  int browse(Screen& screen, const std::vector<int>& end_keys);
  /// The screen preview: pages of numbered lines until Esc; an empty list returns at once.
  /// Right and Left move the text 10 columns along while a line reaches beyond the screen.
  void view(Screen& screen);
  /// Every line with a line end, then a page end.
  void print(ReportOutput& out) const;

  int count() const { return static_cast<int>(lines_.size()); }
  const std::string& line(int n) const { return lines_[n - 1]; }
  int top() const { return top_; }
  /// Columns of the text left of the view's edge (a multiple of 10).
  int left() const { return left_; }
  int bottom() const { return bottom_; }
  /// The highlighted line; 0 or below means none.
  int current() const { return current_; }
  void set_current(int line) { current_ = line; }
  void set_top(int line) { top_ = line; }
  int last_key() const { return last_key_; }

 private:
  enum class Form { browse, view };
  void draw_page(Screen& screen, Form form);
  void draw_line(Screen& screen, int n, Form form);
  void go_to_end(int height);

  std::vector<std::string> lines_;
  int top_ = 1;
  int bottom_ = 1;
  int current_ = 1;
  int left_ = 0;  // the view's first column of text, 0-based
  int width_;
  bool numbered_;
  int last_key_ = 0;
};

}  // namespace payroll
