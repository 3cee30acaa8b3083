/*
 * Keeps lines of text in memory and shows them a window at a time, either as a pick list with a
 * highlighted line or as a numbered preview, or sends them to a report output. The shown page runs
 * from top_ up to but not including bottom_, which draw_page works out anew on each full redraw,
 * pulling current_ back onto the page as it does. The key loops therefore change top_ and current_
 * first and draw afterwards. Both loops share these fields and view resets them, so a highlight
 * set for browse does not survive a view.
 */
#include "ui/text_list.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr std::size_t kLineLength = 80;
constexpr int kNumberWidth = 3;    // the line number in front of each line of the view
constexpr int kScrollColumns = 10;  // Left and Right in the view

// Help lines: highlighted key names between normal separators.
std::string help(std::initializer_list<std::pair<bool, std::string_view>> pieces) {
  std::string text;
  for (const auto& [highlighted, piece] : pieces) {
    text += highlighted ? kHelpHighlight : kHelpNormal;
    text += piece;
  }
  return text;
}

const std::string& browse_help() {
  static const std::string text =
      help({{true, "Home"}, {false, " / "}, {true, "End"}, {false, " / "}, {true, "PgUp"},
            {false, " / "}, {true, "PgDn"}, {false, " / "}, {true, "\x18/ \x19"}, {false, " / "},
            {true, "\x11" + std::string("─┘"_cp)}, {false, "    "}, {true, "Esc"}});
  return text;
}

// With lines wider than the screen the view names its Left and Right keys too.
const std::string& view_help(bool wide) {
  static const std::string text =
      help({{true, "Home"}, {false, " / "}, {true, "End"}, {false, " / "}, {true, "PgUp"},
            {false, " / "}, {true, "PgDn"}, {false, "     "}, {true, "Esc"}});
  static const std::string wide_text =
      help({{true, "Home"}, {false, " / "}, {true, "End"}, {false, " / "}, {true, "PgUp"},
            {false, " / "}, {true, "PgDn"}, {false, " / "}, {true, "\x1B \x1A"}, {false, "     "},
            {true, "Esc"}});
  return wide ? wide_text : text;
}

}  // namespace

void TextList::add_line(std::string_view text) { lines_.emplace_back(text); }

void TextList::add_and_show_line(Screen& screen, std::string_view text) {
  add_line(text);
  const int n = count();
  if (numbered_ && n >= top_ && n < top_ + screen.window_height()) draw_line(screen, n, Form::view);
}

void TextList::draw_line(Screen& screen, int n, Form form) {
  const int row = n - top_ + 1;
  const auto& colours = screen.colours();
  if (form == Form::view) {
    const std::string& text = line(n);
    // substr throws when it starts past the end, so for a line shorter than the scroll offset the
    // start is held at its end and nothing is shown.
    const std::size_t from = std::min(text.size(), static_cast<std::size_t>(left_));
    screen.write_text(1, row, int_text(n, kNumberWidth) + text.substr(from), colours.normal);
    return;
  }
  std::string_view text = line(n);
  if (width_ > 0) text = text.substr(0, static_cast<std::size_t>(width_));
  const std::uint8_t attr = n == current_ ? colours.highlight : colours.normal;
  // Blanks go first, so the highlight covers the full width and no longer earlier text shows
  // through.
  screen.write_repeated(1, row, width_ > 0 ? width_ : static_cast<int>(kLineLength), ' ', attr);
  screen.write_text(1, row, text, attr);
}

void TextList::draw_page(Screen& screen, Form form) {
  screen.set_attr(screen.colours().normal);
  screen.clear();
  bottom_ = top_ + screen.window_height();
  if (current_ > 0) current_ = std::clamp(current_, top_, bottom_ - 1);
  if (count() < bottom_) bottom_ = count() + 1;
  for (int n = top_; n < bottom_; ++n) draw_line(screen, n, form);
}

void TextList::go_to_end(int height) {
  // With 10 rows, 25 lines give 21. An exact 20 also gives 21, one past the end, so a page is
  // taken off: 11. An empty list ends at 1.
  top_ = height * (count() / height) + 1;
  if (top_ == count() + 1) top_ -= height;
  top_ = std::max(top_, 1);
}

int TextList::browse(Screen& screen, const std::vector<int>& end_keys) {
  screen.cursor_hidden();
  draw_page(screen, Form::browse);
  help_line(screen, browse_help());
  const int height = screen.window_height();
  for (;;) {
    const int key = screen.read_key();
    // Kept and returned as typed; only the comparison is upper-cased, so 'd' matches 'D' but
    // returns 'd'.
    last_key_ = key;
    const int upper_key = key < 256 ? upper(static_cast<std::uint8_t>(key)) : key;
    if (key == keys::kEsc ||
        std::find(end_keys.begin(), end_keys.end(), upper_key) != end_keys.end())
      break;
    switch (key) {
      case keys::kHome:
        top_ = 1;
        current_ = 1;
        draw_page(screen, Form::browse);
        break;
      case keys::kUp:
        if (current_ >= 2) {
          // current_ changes before the drawing, since draw_line picks the colour by comparing
          // with it: the old line turns normal, the new one highlighted.
          --current_;
          if (current_ < top_) {
            --top_;
            draw_page(screen, Form::browse);
          } else {
            draw_line(screen, current_ + 1, Form::browse);
            draw_line(screen, current_, Form::browse);
          }
        }
        break;
      case keys::kDown:
        if (current_ < count()) {
          ++current_;
          if (current_ >= bottom_) {
            ++top_;
            draw_page(screen, Form::browse);
          } else {
            draw_line(screen, current_ - 1, Form::browse);
            draw_line(screen, current_, Form::browse);
          }
        }
        break;
      case keys::kPgUp:
        top_ -= height;
        if (top_ < 1) {
          top_ = 1;
          current_ = 1;
        }
        draw_page(screen, Form::browse);
        break;
      case keys::kPgDn:
        // On the last page the highlight jumps to the last line and the page stays.
        if (count() < top_ + height)
          current_ = count();
        else
          top_ += height;
        draw_page(screen, Form::browse);
        break;
      case keys::kEnd:
        go_to_end(height);
        current_ = count();
        draw_page(screen, Form::browse);
        break;
      default:
        break;
    }
  }
  screen.cursor_normal();
  return last_key_;
}

void TextList::view(Screen& screen) {
  current_ = 0;
  top_ = 1;
  left_ = 0;
  std::size_t widest = 0;
  for (const std::string& l : lines_) widest = std::max(widest, l.size());
  const int shown_columns = screen.window_width() - kNumberWidth;
  screen.cursor_hidden();
  help_line(screen, view_help(static_cast<int>(widest) > shown_columns));
  const int height = screen.window_height();
  // An empty list has count 0, below top_ at 1, so no key is read.
  while (count() >= top_) {
    draw_page(screen, Form::view);
    const int key = screen.read_key();
    last_key_ = key;
    if (key == keys::kEsc) break;
    switch (key) {
      case keys::kPgUp: top_ = std::max(1, top_ - height); break;
      case keys::kHome: top_ = 1; break;
      case keys::kEnd: go_to_end(height); break;
      case keys::kPgDn:
        if (top_ + height < count()) top_ += height;
        break;
      case keys::kRight:
        // For 130 characters with 77 shown, 50 + 77 is below 130 and moves to 60; 60 + 77 is not,
        // so the view stays.
        if (left_ + shown_columns < static_cast<int>(widest)) left_ += kScrollColumns;
        break;
      case keys::kLeft: left_ = std::max(0, left_ - kScrollColumns); break;
      default: break;
    }
  }
  screen.cursor_normal();
}

void TextList::print(ReportOutput& out) const {
  for (const std::string& text : lines_) out.line(text);
  out.page_end();
}

}  // namespace payroll
