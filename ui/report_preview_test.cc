#include "ui/report_preview.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "ui/destination.h"
#include "ui/escape_flag.h"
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
  escape_pressed = false;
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
