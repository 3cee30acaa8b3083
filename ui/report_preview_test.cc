#include "ui/report_preview.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/printer_models.h"
#include "ui/destination.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

TEST(ReportPreview, AScreenPrintoutIsViewedInTheWorkAreaAndTheScreenPutBack) {
  TestScreen t;
  for (int row = 1; row <= 25; ++row) t.screen.write_text(1, row, std::string(80, '#'), 0x1E);
  t.screen.set_window(10, 8, 40, 12);
  const WindowState before = t.screen.save_state();
  TextListOutput out;
  out.line("ΓΡΑΜΜΗ 1"_cp);
  out.line("ΓΡΑΜΜΗ 2"_cp);
  t.term.record_screens();
  t.term.press(keys::kEsc);
  preview_report(t.screen, out);
  EXPECT_EQ(t.term.keys_left(), 0u);
  // The work area starts at row 2; the preview numbers its lines.
  const ScreenCells& shown = t.term.screens_at_keys().front();
  std::string row2;
  for (const Cell& c : shown[1]) row2 += static_cast<char>(c.ch);
  EXPECT_EQ(row2.substr(0, 11), "  1" + std::string("ΓΡΑΜΜΗ 1"_cp));
  EXPECT_EQ(t.screen.save_state(), before);
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(t.text(1, row, 80), std::string(80, '#')) << "row " << row;
}

// A certificate's title in Epson's wide print and a line of 120 columns: the preview shows
// no control byte and scrolls right by 10 over the long line.
TEST(ReportPreview, ShowsNoPrinterControlsAndScrollsOverWideLines) {
  TestScreen t;
  TextListOutput out(printer_sequences(PrinterModel::epson));
  out.line("\x0E" + std::string("ΒΕΒΑΙΩΣΗ"_cp));
  out.line(std::string(110, '-') + std::string("ΤΕΛΟΣ"_cp));
  t.term.record_screens();
  t.term.press({keys::kRight, keys::kEsc});
  preview_report(t.screen, out);
  const auto row = [&](std::size_t at, int y) {
    std::string text;
    for (const Cell& c : t.term.screens_at_keys()[at][static_cast<std::size_t>(y - 1)])
      text += static_cast<char>(c.ch);
    return cp737_to_utf8(text);
  };
  EXPECT_EQ(row(0, 2).substr(0, 3 + 16), "  1ΒΕΒΑΙΩΣΗ");
  EXPECT_EQ(row(1, 3), "  2" + std::string(77, '-'));
  EXPECT_EQ(row(1, 2), "  1" + std::string(77, ' '));  // the title is left of the view
}

TEST(ReportPreview, APrintoutElsewhereIsLeftAlone) {
  TestScreen t;  // no keys: a preview would throw for want of one
  StringOutput out;
  out.line("x");
  preview_report(t.screen, out);
  EXPECT_EQ(t.term.row_text(2), std::string(80, ' '));
}

}  // namespace
}  // namespace payroll
