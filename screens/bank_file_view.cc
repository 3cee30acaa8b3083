/*
 * Turns a printout's bytes into lines of cells and pages through them on the text screen. Layout
 * makes one pass over the bytes, carrying its print modes from character to character, and hands
 * over the finished lines; Viewer only reads these, redrawing after each key until Esc. The vector
 * of ViewLine is all that joins the two halves, so the layout runs without a screen. view_file
 * saves and restores the screen around the viewing and answers an empty vector itself, so Viewer
 * gets at least one line.
 */
#include "screens/bank_file_view.h"

#include <algorithm>
#include <utility>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "platform/keys.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

// Good for one text only: run moves the lines out of the members, and the print modes are not
// reset between runs.
class Layout {
 public:
  explicit Layout(const PrinterSequences& sequences) : controls_(sequences) {}

  std::vector<ViewLine> run(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] != '\x1A') {
      // Control strings are tried before plain characters, so their bytes never become cells. With
      // ESC E matched at 0, i goes straight to 2.
      if (const auto found = controls_.at(bytes.substr(i))) {
        apply(found->control);
        i += found->size;
        continue;
      }
      take(bytes[i++]);
    }
    // Keeps a last line that has no LF. Text ending in LF leaves line_ empty here, so "AB" and
    // "AB\n" both give one line.
    if (!line_.cells.empty()) lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

 private:
  // The pitches and page lengths are skipped.
  void apply(PrinterControl control) {
    switch (control) {
      case PrinterControl::bold_on: bold_ = true; break;
      case PrinterControl::bold_off: bold_ = false; break;
      case PrinterControl::underline_on: underline_ = true; break;
      case PrinterControl::underline_off: underline_ = false; break;
      case PrinterControl::wide_on: wide_ = true; break;
      case PrinterControl::wide_off: wide_ = false; break;
      default: break;
    }
  }

  void take(char c) {
    switch (c) {
      case '\r': return;
      case '\n':
        // The line end right after a form feed ends the form feed's own line.
        if (!after_page_end_ || !line_.cells.empty()) end_line();
        // Only the first LF after a form feed is swallowed: "A\f\n\nB" gives A, the rule, an empty
        // line and B.
        after_page_end_ = false;
        return;
      case '\f':
        if (!line_.cells.empty()) end_line();
        lines_.push_back({{}, true});
        after_page_end_ = true;
        return;
      default: break;
    }
    // Two flags, so switching bold off keeps the emphasis while underline is still on.
    const bool emphasised = bold_ || underline_;
    line_.cells.push_back({c, emphasised});
    // The filler cell takes the same emphasis, so a wide bold word is coloured without gaps.
    if (wide_) line_.cells.push_back({' ', emphasised});
  }

  // Bold and underline carry over into the next line; only wide is reset.
  void end_line() {
    lines_.push_back(std::move(line_));
    line_ = {};
    wide_ = false;  // wide print lasts to the end of its line
  }

  PrinterControls controls_;
  std::vector<ViewLine> lines_;
  ViewLine line_;
  bool bold_ = false, underline_ = false, wide_ = false;
  bool after_page_end_ = false;
};

constexpr int kPageRows = 23;
constexpr int kGroupColumns = 80;

class Viewer {
 public:
  Viewer(Screen& screen, std::string_view name, const std::vector<ViewLine>& lines)
      : screen_(screen), name_(name), lines_(lines) {
    std::size_t widest = 0;
    for (const ViewLine& l : lines) widest = std::max(widest, l.cells.size());
    // Index of the last column group, from 0: a widest line of 80 cells gives 0, one of 81 gives
    // 1. Zero is handled apart because widest - 1 would wrap round, being unsigned.
    last_group_ = widest == 0 ? 0 : static_cast<int>((widest - 1) / kGroupColumns);
  }

  void run() {
    help_line(screen_, help());
    for (;;) {
      draw();
      const int key = screen_.read_key();
      if (key == keys::kEsc) return;
      move(key);
    }
  }

 private:
  int count() const { return static_cast<int>(lines_.size()); }
  // 100 lines give 78, so the last page shows 78 to 100. Short files give 1, which also keeps the
  // clamp's bounds in order.
  int last_top() const { return std::max(1, count() - kPageRows + 1); }

  void move(int key) {
    switch (key) {
      case keys::kUp: top_ -= 1; break;
      case keys::kDown: top_ += 1; break;
      case keys::kPgUp: top_ -= kPageRows; break;
      case keys::kPgDn: top_ += kPageRows; break;
      case keys::kHome: top_ = 1; group_ = 0; break;
      case keys::kEnd: top_ = last_top(); break;
      case keys::kLeft: group_ = std::max(0, group_ - 1); break;
      case keys::kRight: group_ = std::min(last_group_, group_ + 1); break;
      default: break;
    }
    top_ = std::clamp(top_, 1, last_top());
  }

  void draw() {
    const auto& colours = screen_.colours();
    screen_.full_screen();
    const int first_column = group_ * kGroupColumns + 1;
    std::string position = " " + std::string(name_) + "   " + std::string("Γραμμή : "_cp) +
                           std::to_string(top_) + " / " + std::to_string(count()) + "   " +
                           std::string("Στήλες : "_cp) + std::to_string(first_column) + "-" +
                           std::to_string(first_column + kGroupColumns - 1);
    // Pads a short text and cuts a long one, so nothing of the previous top line stays.
    position.resize(kScreenColumns, ' ');
    screen_.write_text(1, 1, position, colours.highlight);
    for (int row = 0; row < kPageRows; ++row) {
      const int n = top_ + row;
      // Blanked before the end-of-file check, so rows past the last line lose what an earlier page
      // left there.
      screen_.write_repeated(1, row + 2, kScreenColumns, ' ', colours.normal);
      if (n > count()) continue;
      const ViewLine& line = lines_[static_cast<std::size_t>(n - 1)];
      if (line.page_end) {
        screen_.write_repeated(1, row + 2, kScreenColumns, static_cast<std::uint8_t>("─"_cp[0]),
                               colours.normal);
        continue;
      }
      const std::size_t first = static_cast<std::size_t>(group_ * kGroupColumns);
      // In group 1 cell 80 lands in column 1; a line that ends before the group draws nothing.
      for (std::size_t c = first; c < line.cells.size() && c < first + kGroupColumns; ++c) {
        const ViewCell& cell = line.cells[c];
        screen_.write_text(static_cast<int>(c - first) + 1, row + 2, std::string(1, cell.ch),
                           cell.emphasised ? colours.title : colours.normal);
      }
    }
  }

  static std::string help() {
    std::string text;
    for (const auto& [highlighted, piece] :
         std::initializer_list<std::pair<bool, std::string_view>>{
             {true, "Home"}, {false, " / "}, {true, "End"}, {false, " / "}, {true, "PgUp"},
             {false, " / "}, {true, "PgDn"}, {false, " / "}, {true, "\x18/ \x19"}, {false, " / "},
             {true, "\x1B/ \x1A"}, {false, "     "}, {true, "Esc"}}) {
      text += highlighted ? kHelpHighlight : kHelpNormal;
      text += piece;
    }
    return text;
  }

  Screen& screen_;
  std::string_view name_;
  const std::vector<ViewLine>& lines_;
  int top_ = 1;
  int group_ = 0;
  int last_group_ = 0;
};

}  // namespace

std::vector<ViewLine> lay_out_file(std::string_view bytes, const PrinterSequences& sequences) {
  return Layout(sequences).run(bytes);
}

void view_file(Screen& screen, std::string_view name, const std::vector<ViewLine>& lines) {
  const WindowState state = screen.save_state();
  screen.full_screen();
  const std::vector<Cell> area = screen.save_area();
  screen.cursor_hidden();
  if (lines.empty()) {
    screen.message_box(28, 12, 52, 12, 1);
    screen.write_text(2, 1, "Το αρχείο είναι ΑΔΕΙΟ"_cp, screen.colours().normal);
    press_a_key(screen);
  } else {
    Viewer(screen, name, lines).run();
  }
  // Undoes the steps in reverse: the area was saved with the full screen as window, and the state
  // comes last because full_screen would change the window again.
  screen.full_screen();
  screen.restore_area(area);
  screen.restore_state(state);
  screen.cursor_normal();
}

}  // namespace payroll
